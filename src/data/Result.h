#pragma once

#include "product/core/LoadedConfiguration.h"

namespace gorq {

// What an operation of the browser, its configuration or its data access came to. Hosts see the numbers.
// A code of a product library travels as a value without a name.
enum class Result : int {
    Ok = 0,
    NotConnected = 1,  // Also: the data access has no source object.
    NoStoreInterface = 160,

    NoConfiguration = 1001,
    Incomplete = 1002,  // Default configuration not added, or a node lacks instance, entity or attributes.
    NoRoot = 1003,      // Also: the root has no children.
    NoConfigurationFileName = 1010,
    NotReadable = 1011,  // A configuration value, or a store without its store interface.
    WrongSchema = hv::orq::LoadedConfiguration::kWrongSchema,
    ConfigurationValueMissing = 1013,

    NoChildren = 1030,
    NoInstances = 1031,  // Also: a null node.
    NoEntity = 1032,
    NoAttributes = 1050,
    TreesEmpty = 1061,
    NoStructure = 1100,

    NodeNotInBrowser = 1200,  // Also: not shown in the tree asked for.
    IndexOutOfRange = 1201,
    NodeNotSelected = 1202,  // Also: not selectable.
    NodeNotMarkable = 1203,

    NoFilterFileName = 1303,
    FilterFileFailed = 1304,
    ConfigurationNotLoaded = hv::orq::LoadedConfiguration::kNotLoadable,
};

}  // namespace gorq
