#pragma once

// Texts that the menus of the trees and of the lists share.
#define IDS_PROPERTIES 32820
