#pragma once
// A folder that is no part of the build.
