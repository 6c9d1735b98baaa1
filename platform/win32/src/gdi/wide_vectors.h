// Row loops built for the wider vector registers too, as the C library's
// memset and memcpy are: the processor picks the best clone when the program
// starts.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__)
#define WIDE_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define WIDE_VECTOR_CLONES
#endif
