#pragma once
// The seat-change run: the countdown when it is switched on, the draw, and
// the result window.

struct AppContext;
class UniformSource;

// With the real random source, seeded from ctx.clock.
void SeatChangeRun(AppContext &ctx);
// With the random source handed in, so a test can script the draws.
void SeatChangeRun(AppContext &ctx, UniformSource &source);
