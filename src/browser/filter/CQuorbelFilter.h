#pragma once

#include "browser/filter/CriteriaDraft.h"
#include "browser/filter/FilterSet.h"
#include "data/Result.h"
#include "hv/vek/String.h"

namespace gorq {

// The browser's filters and search criteria, and their file. It knows no windows: the dialogs work on drafts.
// The filter controller owns it.
class CQuorbelFilter {
public:
    CQuorbelFilter(const ITNBConfig& config, CDataBaseIF& dataBase) : config_(config), dataBase_(dataBase) {}

    // Starts from the filters that the entities have; the filter is active if there are any.
    void Connect();
    // Forgets all that refers to the store.
    void Clear() { filters_ = {}; }
    // The store was read again. As when it is opened, a file whose criteria it cannot take is kept whole and
    // filters nothing.
    void CheckAfterRefresh();

    // The file named and what is known of it: all that the filter dialog changes before OK.
    struct FileChoice {
        hv::vek::String fileName;
        FilterSet entities;
        bool unsaved = false;
        bool refused = false;
        bool active = false;
    };

    bool IsActive() const { return active_; }
    // Whether some criteria reach what the trees show, which the filter needs to be active.
    bool HasCriteriaToApply() const;
    // Puts the filters in force or takes them off. Switching on reads the file again, unless it is behind.
    // A file that is no filter file cannot switch on what is not there.
    void ApplyToEntities(bool on);

    // A first name counts as switching on and no name as switching off, but nothing is loaded or applied.
    // The name is one that the user may write to.
    void SetFilterFileName(const hv::vek::String& fileName);
    // Names the file and takes its filters over; they are in force only while the filter is active. A file
    // that is no filter file leaves nothing to filter with.
    Result UseFilterFile(const hv::vek::String& fileName);
    // Puts the file's filters in force and takes them over; the search criteria stay. A failure changes
    // nothing.
    Result LoadFilters();
    // Takes the file's filters over and into the draft, but leaves the filters in force as they are.
    Result LoadFilterFile(CriteriaDraft& draft);
    // Whether the file named was there but could not be read as this store's filters. It is never written.
    bool IsFileRefused() const { return fileRefused_; }

    FileChoice GetFileChoice() const;
    void RestoreFileChoice(const FileChoice& choice);

    // Without filters of its own it starts from the file, which may have been named before the store was
    // opened: the draft is going to replace it.
    CriteriaDraft DraftFilters();
    // Takes the draft over and writes the file, if there is one and it may be written; a draft that was not
    // edited is written only to a file that is behind. ApplyToEntities then puts the filters in force. Gives
    // the result of writing.
    Result PrepareEntityFilters(const CriteriaDraft& draft, bool edited);

    CriteriaDraft DraftSearch() const;
    void PrepareSearchFilters(const CriteriaDraft& draft);
    // What the accepted search asks of the select entity's instances.
    const Quellbase::ToFilterDa& GetCombinedFilter() const { return filters_.combined; }

private:
    struct StoreFilters {
        FilterSet entities;
        FilterSet search;
        Quellbase::ToFilterDa combined;
        bool unsaved = false;  // The file could not be written, and holds older filters.
    };

    void TakeFromEntities();
    Result ReadFile();
    FilterSet PeekAtFile();
    Result SaveFilterFile();
    void PutInForce(bool on);

    const ITNBConfig& config_;
    CDataBaseIF& dataBase_;
    StoreFilters filters_;
    bool active_ = false;
    bool fileRefused_ = false;
    bool combine_ = false;  // The filter dialog's choice; it governs searches too.
};

}  // namespace gorq
