// Row loops built for the wider vector registers too, as the C library's
// memset and memcpy are: the processor picks the best clone when the program
// starts.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__)
#define WIDE_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define WIDE_VECTOR_CLONES
#endif

// A function written twice, once with AVX-512's masked loads and stores
// (MASKED_VECTOR_VERSION, where defined) and once without
// (MASKED_VECTOR_DEFAULT): the processor picks one when the program starts.
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define MASKED_VECTOR_DEFAULT __attribute__((target("default")))
#define MASKED_VECTOR_VERSION __attribute__((target("avx512f,avx512vl")))
#else
#define MASKED_VECTOR_DEFAULT
#endif
