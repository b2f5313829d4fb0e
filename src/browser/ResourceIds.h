/*
 * Numbers the image resources that CViewConnect loads its image lists from.
 */
#pragma once

#define IDB_STATE_IMAGES 206
#define IDB_NODE_IMAGES 213
