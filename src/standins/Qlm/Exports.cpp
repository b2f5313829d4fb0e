/*
 * Implements the two entry points of Qlm.dll: one hands out the process-wide source manager, the
 * other loads a fixed JSON description of the configuration entities into the caller's structure.
 * In that description a globalconfiguration refers to the result, tree and attribute list
 * configurations. A browseelement refers to its own kind through browsechildren, so elements can
 * nest to any depth. The function names must stay the same as the texts in StoreDefinitions.cpp.
 */
#include "standins/Qlm/Exports.h"

#include "standins/Qlm/SourceManager.h"
#include "standins/common/Export.h"

namespace {

// Every element has the attributes of "browseelement"; the roots are the elements at the top.
constexpr std::string_view kConfigurationEntities = R"([
  {"name": "globalconfiguration", "attributes": [
    {"name": "id", "type": "i64"},
    {"name": "globaloptions", "type": "string", "rank": 1},
    {"name": "globalresultconfig", "type": "ref", "targets": ["resultconfiguration"]},
    {"name": "globaltreeconfig", "type": "ref", "targets": ["treeconfiguration"]},
    {"name": "globalattiblistconfig", "type": "ref", "targets": ["attriblistconfiguration"]}]},
  {"name": "resultconfiguration", "attributes": [
    {"name": "id", "type": "i64"},
    {"name": "resulttype", "type": "string"}]},
  {"name": "treeconfiguration", "attributes": [
    {"name": "id", "type": "i64"},
    {"name": "insttreeoptions", "type": "string", "rank": 1},
    {"name": "maxdata", "type": "i32"},
    {"name": "rootname", "type": "string"}]},
  {"name": "attriblistconfiguration", "attributes": [
    {"name": "id", "type": "i64"},
    {"name": "listtype", "type": "string"},
    {"name": "attribentityname", "type": "string"},
    {"name": "attriblistoptions", "type": "string", "rank": 1},
    {"name": "listofattributes", "type": "string", "rank": 1},
    {"name": "attributestolist", "type": "string", "rank": 1}]},
  {"name": "browseroot", "base": "browseelement"},
  {"name": "browseelement", "attributes": [
    {"name": "id", "type": "i64"},
    {"name": "name", "type": "string"},
    {"name": "browsetype", "type": "string"},
    {"name": "browseoptions", "type": "string", "rank": 1},
    {"name": "browseicon", "type": "i32"},
    {"name": "browseoverlay", "type": "i32"},
    {"name": "browsemetaicon", "type": "i32"},
    {"name": "browsechildren", "type": "ref", "targets": ["browseelement"], "rank": 1},
    {"name": "representedby", "type": "string"}]}])";

// Callers share this object and do not own it; the protected destructor of the interface keeps
// them from deleting it.
constinit standins::SourceManager sourceManager;

}  // namespace

STANDIN_EXPORT PlgCfg::iSourceManager* qlmPluginConfig() {
    return &sourceManager;
}

STANDIN_EXPORT int qlmCreateConfiguration(Quellbase::ToStructureDa& structure) {
    // The status becomes a plain number, because a loader such as LoadConfigurationFile takes 0
    // for success and stops at anything else.
    return static_cast<int>(structure.LoadMetaData(kConfigurationEntities));
}
