#pragma once

#include <cstddef>
#include <set>

namespace qsf
{

// The ids a player has selected, in ascending order.
template <typename Id> class SelectionManagerTemplate
{
public:
    bool isIdSelected(const Id& id) const { return mSelected.count(id) != 0; }
    void addIdToSelection(const Id& id) { mSelected.insert(id); }
    void removeIdFromSelection(const Id& id) { mSelected.erase(id); }
    void clearSelection() { mSelected.clear(); }
    const std::set<Id>& getSelectedIdSet() const { return mSelected; }
    std::size_t getSelectionSize() const { return mSelected.size(); }
    // The selected id while exactly one is selected; all bits set otherwise.
    Id getSelectedId() const { return mSelected.size() == 1 ? *mSelected.begin() : static_cast<Id>(~Id(0)); }

private:
    std::set<Id> mSelected;
};

} // namespace qsf
