#pragma once
// The seat-change run with the random source handed in, so a test can script
// the draws. SeatChangeRun(ctx) (app/ui/Commands.h) runs it with the real
// source, seeded from ctx.clock.

struct AppContext;
class UniformSource;

void SeatChangeRun(AppContext &ctx, UniformSource &source);
