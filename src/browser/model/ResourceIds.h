/*
 * Binds one resource id to its number as a preprocessor macro.
 */
#pragma once

#define IDS_CONTINUE 32829
