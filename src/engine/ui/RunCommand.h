#pragma once
// The seat-change run: the countdown when it is switched on, the draw, and
// the result window. A random run has a draw number, which seeds the draw:
// "ぽとらん 実行(&G)" takes one from the system's randomness,
// "番号を決めて実行(&B)..." asks for the one the class picked and shows it
// during the countdown.

struct AppContext;
class UniformSource;

// With the real random source.
void SeatChangeRun(AppContext &ctx);
// With the random source handed in, so a test can script the draws.
void SeatChangeRun(AppContext &ctx, UniformSource &source);

// The same with the number asked for first (after the checks, before the
// countdown); cancelling it changes nothing. In number order, where nothing
// is drawn, it says so and does not run.
void NumberedSeatChangeRun(AppContext &ctx);
void NumberedSeatChangeRun(AppContext &ctx, UniformSource &source);
