#pragma once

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

private:
    std::set<Id> mSelected;
};

} // namespace qsf
