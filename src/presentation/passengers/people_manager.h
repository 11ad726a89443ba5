#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

/// The people on the platforms: a set waits at the platform ahead, boards through the open doors
/// at the stop, rides along and alights at the next one. Two pools take turns, so at most two sets
/// are in use. It lives in the hub, and only passenger trains have passengers.
class PeopleManager : public Component {
public:
    /// The most in a set; the stored "graphics" level makes it 7 or 14.
    int maxPeople = 14;
    int totalPeople = 0;
    std::vector<Ref<Object>> peopleSamples1;
    std::vector<Ref<Object>> peopleSamples2;
    int peopleSamplesLength = 0;
    std::vector<Ref<Object>> peopleSet1;
    std::vector<Ref<Object>> peopleSet2;
    std::vector<Ref<Object>> selectedPPL;
    /// Of the platform last set.
    std::vector<Ref<Object>> idlePos;
    /// Which pool the next set comes from: false for the first.
    bool swap = false;
    bool isIdlePosEmpty = false;
    /// The sets standing on a platform, and those on the train, oldest first.
    std::vector<std::string> people_set_in_place;
    std::vector<std::string> people_entrained;
    bool isModuleRunning = false;

    /// Fills the pools from the people under `pools`, and has a set wait at the first platform.
    void Initialize();
    /// The pools are the children of "PeopleSample1" and "PeopleSample2" under `pools`.
    void Init(Object& pools);
    /// Places the next set at the standing places of a platform's holder.
    void SetPeople(Ref<Object> pplParent);
    Routine EnTrainPeople();
    Routine DeTrainPeople();
    void RemovePeople(const std::vector<Ref<Object>>& temp);
    /// `ranLen` different indices below `pos_array_len`; fewer when they run out.
    static std::vector<int> assignRandomPos(int ranLen, int pos_array_len);

private:
    void Start() override;
    /// With the debug keys, releasing L logs the sets on the train.
    void Update() override;
    void drawSetSize();
    void findStandingPlaces(const Object& pplParent);
    std::vector<Ref<Object>>& setNamed(const std::string& name);
    Object& poolOf(const std::string& name) const;
    Routine exchangeAtStop();

    Ref<Object> pools;
};

}  // namespace velmora
