#pragma once
// A part above the low one.
