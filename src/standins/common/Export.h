#pragma once

// Marks the definition of a function that a stand-in library exports.
#define STANDIN_EXPORT extern "C" __declspec(dllexport)
