/*
 * Builds the template of all permits, one child object for each, once the set is known to hold
 * together. Repeated ids and names are refused first, then permits that cannot be earned. Only
 * after that are the objects made, since they are looked up by name and each need must have one.
 */
#include "content/catalogue/permit_template.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace velmora {
namespace {

// Names must differ as well as ids, because needs and the objects in permitManager are found by
// name.
void checkDistinct(const std::vector<PermitEntry>& permits) {
    std::set<int> ids;
    std::set<std::string> names;
    for (const PermitEntry& permit : permits) {
        if (!ids.insert(permit.id).second) permit.terms.fail("another permit has its id");
        if (!names.insert(permit.name).second) permit.terms.fail("another permit has its name");
    }
}

/// Earns the permits in rounds, each once all that it needs has been earned at no higher level.
void checkReachable(std::vector<PermitEntry> left) {
    // The level at which each permit was earned. Say A has level 0, B has level 2 and needs A, and
    // C has level 1 and needs B: A and B are earned, but C is left over, as 2 is above 1.
    std::map<std::string, int> earned_at;
    const auto earn = [&](const PermitEntry& permit) {
        const bool in_reach = std::ranges::all_of(permit.needs, [&](const std::string& needed) {
            // The name is looked up with contains first, because the index operator would add a
            // missing one at level 0.
            return earned_at.contains(needed) && earned_at[needed] <= permit.level();
        });
        if (in_reach) earned_at[permit.name] = permit.level();
        return in_reach;
    };
    while (std::erase_if(left, earn) > 0) continue;
    if (left.empty()) return;
    // Whatever is left has needs, since a permit without them is earned in the first round.
    // Permits that wait for each other end here too, as does a need that names no permit.
    left.front().terms.fail(fmt::format("needs {}, which cannot be had by its level",
                                        fmt::join(left.front().needs, " and ")));
}

JsonFields fieldsOf(const PermitEntry& permit, const JsonList& dependency) {
    JsonFields fields{
        {"permitId", permit.id},
        {"permitCategory", permit.category},
        {"minimumDriverLevel", permit.level()},
        {"gems", permit.gems()},
        // Coin prices rise with the level.
        {"baseCreditValue", permit.level()},
        {"icon", permit.icon},
        {"dependency", dependency},
        {"assetBundleId", permit.packages},
        {"state", dependency.empty() ? PermitState::unlocked : PermitState::dependent}};
    fields.insert(fields.end(), permit.details.begin(), permit.details.end());
    return fields;
}

}  // namespace

TemplateNode permitManager(const std::vector<PermitEntry>& permits) {
    checkDistinct(permits);
    checkReachable(permits);

    TemplateNode manager("PermitManager");
    manager.add("PermitController");
    std::map<std::string, TemplateNode*> objects;
    // All the objects exist before the first reference is taken, so a permit may need one that
    // comes later in the list.
    for (const PermitEntry& permit : permits) objects[permit.name] = &manager.addChild(permit.name);
    for (const PermitEntry& permit : permits) {
        JsonList dependency;
        for (const std::string& name : permit.needs)
            dependency.push_back(objects[name]->reference());
        objects[permit.name]->add(fmt::format("{}Permit", nameOf(permit.category)),
                                  fieldsOf(permit, dependency));
    }
    return manager;
}

}  // namespace velmora
