/* A host written in C, run by the C interface test. */
#ifndef SLV837I_TESTS_C_HOST_H
#define SLV837I_TESTS_C_HOST_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Drives a run through the C interface, writing what it saw into transcript; returns its length. */
int RunCHost(const char* folder, char* transcript, size_t size);

#ifdef __cplusplus
}
#endif

#endif
