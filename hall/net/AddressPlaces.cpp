/*
 * Keeps a record of each place in held_, under its address, and hands the caller a Place that
 * finds the record again by address and id. It uses no pointer to the record because the vectors
 * move their elements and take() may remove an idle one; a Place whose record is gone then changes
 * nothing. A Place points back at its AddressPlaces, which must outlive it, and nothing here
 * locks, so calls must not overlap between threads.
 */
#include "hall/net/AddressPlaces.h"

#include <algorithm>
#include <utility>

namespace hall {

AddressPlaces::Place::Place(AddressPlaces& places, std::string address, std::uint64_t id)
    : places_(&places), address_(std::move(address)), id_(id) {}

// The source is left with a null places_, so its destructor does not give back the place that
// moved here.
AddressPlaces::Place::Place(Place&& other) noexcept
    : places_(std::exchange(other.places_, nullptr)), address_(std::move(other.address_)), id_(other.id_) {}

AddressPlaces::Place& AddressPlaces::Place::operator=(Place&& other) noexcept {
    if (this != &other) {
        // Gives back the place held so far; overwritten without this, its record would stay
        // counted.
        release();
        places_ = std::exchange(other.places_, nullptr);
        address_ = std::move(other.address_);
        id_ = other.id_;
    }
    return *this;
}

void AddressPlaces::Place::idle(std::function<void()> close) {
    if (places_)
        if (Held* held = places_->find(address_, id_))
            held->closeIdle = std::move(close);
}

void AddressPlaces::Place::busy() {
    idle(nullptr);
}

void AddressPlaces::Place::release() {
    // places_ is cleared before the call, which makes a second release do nothing.
    if (places_)
        std::exchange(places_, nullptr)->release(address_, id_);
}

AddressPlaces::Place AddressPlaces::take(Kind kind, const std::string& address) {
    std::vector<Held>& held = held_[address];
    const auto ofKind = [kind](const Held& place) { return place.kind == kind; };
    const int cap = kind == Kind::Http ? httpCap_ : unjoinedCap_;
    if (std::count_if(held.begin(), held.end(), ofKind) >= cap) {
        // The records stand in the order taken, so this finds the oldest connection that is idle,
        // not the one idle longest. With a cap of 2, record 5 busy and 7 idle, 7 is closed and 8
        // is appended.
        const auto idle = std::find_if(held.begin(), held.end(),
                                       [&](const Held& place) { return ofKind(place) && place.closeIdle; });
        if (idle == held.end()) {
            // The lookup with [] above may have just created this empty entry, as happens with a
            // cap of 0.
            if (held.empty())
                held_.erase(address);
            return {};
        }
        // Its session keeps its Place, which now holds nothing here.
        const std::function<void()> close = std::move(idle->closeIdle);
        // The closure was moved out first, as erasing the record destroys it.
        held.erase(idle);
        close();
    }
    // Ids only grow, so a Place whose record was removed cannot match a later one.
    held.push_back({++lastId_, kind, nullptr});
    return Place(*this, address, lastId_);
}

int AddressPlaces::held(Kind kind, const std::string& address) const {
    const auto found = held_.find(address);
    if (found == held_.end())
        return 0;
    return int(std::count_if(found->second.begin(), found->second.end(),
                             [kind](const Held& place) { return place.kind == kind; }));
}

AddressPlaces::Held* AddressPlaces::find(const std::string& address, std::uint64_t id) {
    const auto found = held_.find(address);
    if (found == held_.end())
        return nullptr;
    const auto place = std::find_if(found->second.begin(), found->second.end(),
                                    [id](const Held& held) { return held.id == id; });
    // The pointer holds only until the vector next changes.
    return place == found->second.end() ? nullptr : &*place;
}

void AddressPlaces::release(const std::string& address, std::uint64_t id) {
    const auto found = held_.find(address);
    if (found == held_.end())
        return;
    std::erase_if(found->second, [id](const Held& held) { return held.id == id; });
    // Dropping empty entries keeps the map from growing with each address ever seen.
    if (found->second.empty())
        held_.erase(found);
}

} // namespace hall
