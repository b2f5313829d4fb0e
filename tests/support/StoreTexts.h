// The JSON of stores and configurations for tests and benchmarks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorq::test {

// A store named "Engine lab", of type "ATF", with these entities, all of which have an id and a name:
//     Project  runs -> Run
//     Run      started (time), speed (i32), project -> Project, channels -> Channel
//     ColdRun  derived from Run: ambient (r64)
//     Channel  values (r64 sequence), run -> Run
// `instances` are the members of the object "instances": R"("Run": [{"id": 7, "name": "Idle"}])".
std::string LabStoreJson(std::string_view instances);

// The lab store with
//     Project 1 "Start-up"   Run 7 "Idle" (Channel 1 "Speed", 2 "Torque"), Run 8 "Full load", ColdRun 9
//     "Frost" Project 2 "Endurance"  Run 10 "Night" Project 3 "Empty"
std::string SmallStoreJson();

// The small store after a change to Run 8 "Full load": it has vanished, or it belongs to no project, so that
// no tree shows it.
std::string SmallStoreWithoutFullLoad();
std::string SmallStoreWithFullLoadInNoProject();

// The lab store with `runs` runs, ids from 1, dealt in turn to `projects` projects. The runs' names
// ("Run 000123") and speeds are shuffled, the same way every time.
std::string BigStoreJson(int runs, int projects = 1);

// A text with every occurrence of a part replaced; throws when there is none.
std::string Replaced(std::string text, std::string_view part, std::string_view replacement);

// What a configuration says. An empty text is left out of the file.
struct ConfigurationOptions {
    // The root entity, then one reference attribute for each level below it.
    std::vector<std::string> levels = {"Project", "runs"};
    std::vector<std::string> browseOptions;  // Of every level.
    std::string selectType = "Run";
    std::string markType = "Run";
    std::vector<std::string> globalOptions;
    std::vector<std::string> treeOptions;
    int maxData = 100;
    std::string rootName;
    std::vector<std::string> attributesToList = {"started", "project.name"};
};

std::string ConfigurationJson(const ConfigurationOptions& options = {});

}  // namespace gorq::test
