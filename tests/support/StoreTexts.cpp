#include "support/StoreTexts.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace gorq::test {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kLabHead = R"({"schema": "Store", "name": "Engine lab", "type": "ATF",
  "caseSensitive": false,
  "entities": [
    {"name": "Project", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"},
      {"name": "runs", "type": "ref", "targets": ["Run"], "rank": 1, "inverse": "project"}]},
    {"name": "Run", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"},
      {"name": "started", "type": "time"}, {"name": "speed", "type": "i32"},
      {"name": "project", "type": "ref", "targets": ["Project"], "inverse": "runs"},
      {"name": "channels", "type": "ref", "targets": ["Channel"], "rank": 1, "inverse": "run"}]},
    {"name": "ColdRun", "base": "Run", "attributes": [{"name": "ambient", "type": "r64"}]},
    {"name": "Channel", "attributes": [{"name": "id", "type": "i64"}, {"name": "name", "type": "string"},
      {"name": "values", "type": "r64", "rank": 1},
      {"name": "run", "type": "ref", "targets": ["Run"], "inverse": "channels"}]}],
  "instances": {)";

constexpr std::string_view kSmallInstances = R"(
  "Project": [
    {"id": 1, "name": "Start-up", "runs": ["Run:7", "Run:8", "ColdRun:9"]},
    {"id": 2, "name": "Endurance", "runs": ["Run:10"]},
    {"id": 3, "name": "Empty"}],
  "Run": [
    {"id": 7, "name": "Idle", "started": "2003-12-24T10:05:09", "speed": 800, "project": "Project:1",
     "channels": ["Channel:1", "Channel:2"], "instance_attributes": {"operator": "Kim", "limits": [1, 2.5]}},
    {"id": 8, "name": "Full load", "started": "2004-01-05T08:00:00", "speed": 6000, "project": "Project:1"},
    {"id": 10, "name": "Night", "project": "Project:2"}],
  "ColdRun": [
    {"id": 9, "name": "Frost", "started": "2004-02-01T06:30:00", "speed": 1200, "ambient": -20.5,
     "project": "Project:1"}],
  "Channel": [
    {"id": 1, "name": "Speed", "values": [790, 800.5, 810, 805], "run": "Run:7"},
    {"id": 2, "name": "Torque", "run": "Run:7"}])";

std::string Padded(int number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

Json ElementOfLevel(const ConfigurationOptions& options, std::size_t level) {
    const bool isRoot = level == 0;
    Json element = {{"id", isRoot ? 1 : level},
                    {"name", options.levels[level]},
                    {"browsetype", isRoot ? "Entity" : "RelAttribute"},
                    {"browseoptions", options.browseOptions},
                    {"browseicon", 10},
                    {"browseoverlay", 2},
                    {"browsemetaicon", isRoot ? 14 : 12}};
    if (level + 1 < options.levels.size()) {
        element["browsechildren"].push_back("browseelement:" + std::to_string(level + 1));
    }
    return element;
}

// Project 1 no longer lists Run 8 among its runs.
std::string SmallStoreWhereStartUpLacksFullLoad() {
    return Replaced(SmallStoreJson(), R"("Run:8", )", "");
}

}  // namespace

std::string LabStoreJson(std::string_view instances) {
    return std::string(kLabHead).append(instances).append("}}");
}

std::string SmallStoreJson() {
    return LabStoreJson(kSmallInstances);
}

std::string SmallStoreWithoutFullLoad() {
    return Replaced(SmallStoreWhereStartUpLacksFullLoad(),
                    R"({"id": 8, "name": "Full load", "started": "2004-01-05T08:00:00", "speed": 6000, )"
                    R"("project": "Project:1"},)",
                    "");
}

std::string SmallStoreWithFullLoadInNoProject() {
    return Replaced(SmallStoreWhereStartUpLacksFullLoad(), R"(, "project": "Project:1"},)", "},");
}

std::string BigStoreJson(int runs, int projects) {
    std::vector<int> numbers(runs);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(runs));

    std::string text = R"("Project": [)";
    for (int project = 1; project <= projects; ++project) {
        text += project == 1 ? "" : ",\n";
        text += R"({"id": )" + std::to_string(project) + R"(, "name": "Project )" + Padded(project, 6) +
                R"(", "runs": [)";
        for (int run = project; run <= runs; run += projects) {
            text += (run == project ? R"("Run:)" : R"(, "Run:)") + std::to_string(run) + '"';
        }
        text += "]}";
    }
    text += R"(], "Run": [)";
    for (int run = 1; run <= runs; ++run) {
        const int number = numbers[run - 1];
        text += run == 1 ? "" : ",\n";
        text += R"({"id": )" + std::to_string(run) + R"(, "name": "Run )" + Padded(number, 6) +
                R"(", "started": ")" + std::to_string(1990 + number % 31) + "-12-" +
                Padded(1 + number % 28, 2) + "T10:05:" + Padded(number % 59, 2) + R"(", "speed": )" +
                std::to_string(number) + R"(, "project": "Project:)" +
                std::to_string(1 + (run - 1) % projects) + R"("})";
    }
    return LabStoreJson(text + "]");
}

std::string Replaced(std::string text, std::string_view part, std::string_view replacement) {
    std::size_t at = text.find(part);
    if (at == std::string::npos) throw std::invalid_argument("nothing to replace: " + std::string(part));
    for (; at != std::string::npos; at = text.find(part, at + replacement.size())) {
        text.replace(at, part.size(), replacement);
    }
    return text;
}

std::string ConfigurationJson(const ConfigurationOptions& options) {
    Json instances;
    instances["globalconfiguration"].push_back({{"id", 1},
                                                {"globaloptions", options.globalOptions},
                                                {"globalresultconfig", "resultconfiguration:1"},
                                                {"globaltreeconfig", "treeconfiguration:1"},
                                                {"globalattiblistconfig", "attriblistconfiguration:1"}});
    instances["resultconfiguration"].push_back({{"id", 1}, {"resulttype", TextOrNull(options.markType)}});
    instances["treeconfiguration"].push_back({{"id", 1},
                                              {"insttreeoptions", options.treeOptions},
                                              {"maxdata", options.maxData},
                                              {"rootname", TextOrNull(options.rootName)}});
    instances["attriblistconfiguration"].push_back(
        {{"id", 1},
         {"listtype", TextOrNull(options.selectType)},
         {"attribentityname", "Runs"},
         {"attriblistoptions", Json::array({"TAKE_ALL_ATTRIBUTES"})},
         {"attributestolist", options.attributesToList}});
    for (std::size_t level = 0; level < options.levels.size(); ++level) {
        instances[level == 0 ? "browseroot" : "browseelement"].push_back(ElementOfLevel(options, level));
    }
    return Json{{"schema", "InstanceBrowserConfigurationVer_0_2"}, {"instances", instances}}.dump();
}

}  // namespace gorq::test
