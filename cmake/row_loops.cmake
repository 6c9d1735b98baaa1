# Compile options of the code whose row loops carry the drawing (fills, blits)
# and of the benchmarks' baselines, so that both are compiled alike: the loops
# are written to be vectorised, with the checks for overlapping rows that this
# costs. Functions start on a cache line and loops on a 32-byte boundary, so
# that where the linker puts the code does not change how fast it runs.
set(BRISQUEL_ROW_LOOP_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic> -falign-functions=64
                              -falign-loops=32)
