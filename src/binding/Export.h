#pragma once

// Marks what gorq.dll exports.
#ifdef GORQ_BUILDING
#define GORQ_API __declspec(dllexport)
#else
#define GORQ_API __declspec(dllimport)
#endif
