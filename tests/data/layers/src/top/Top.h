#pragma once
// The header of the logic below its window.
