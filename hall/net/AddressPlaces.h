// How many places each remote address holds, so that no one address fills the
// room: plain HTTP connections and live channels whose phone has not joined,
// each kind with its own cap. A session holds its `Place` for as long as it
// counts; dropping the place (or the session) gives it back.
//
// An address at its cap of HTTP connections gets a place all the same when
// one of its connections is idle, waiting for its next request: the oldest of
// those is closed for it, as browsers expect of a kept connection.
#pragma once

#include "hall/net/NetLimits.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace hall {

class AddressPlaces {
  public:
    enum class Kind { Http, Unjoined };

    class Place {
      public:
        Place() = default; // no place: refused
        Place(Place&& other) noexcept;
        Place& operator=(Place&& other) noexcept;
        ~Place() { release(); }

        explicit operator bool() const { return places_ != nullptr; }
        const std::string& address() const { return address_; }
        // Waiting for its next request with nothing of it read: `close` ends
        // the connection when a newcomer from the same address needs the place.
        void idle(std::function<void()> close);
        // No longer idle.
        void busy();
        // Gives the place back; nothing when it holds none.
        void release();

      private:
        friend class AddressPlaces;
        Place(AddressPlaces& places, std::string address, std::uint64_t id);

        AddressPlaces* places_ = nullptr;
        std::string address_;
        std::uint64_t id_ = 0;
    };

    explicit AddressPlaces(int httpCap = kHttpPerAddress, int unjoinedCap = kUnjoinedPerAddress)
        : httpCap_(httpCap), unjoinedCap_(unjoinedCap) {}
    AddressPlaces(const AddressPlaces&) = delete;
    AddressPlaces& operator=(const AddressPlaces&) = delete;

    // A place of `kind` for `address`, or none when the address is at its cap
    // and none of its connections of that kind is idle.
    Place take(Kind kind, const std::string& address);
    // How many places of `kind` `address` holds.
    int held(Kind kind, const std::string& address) const;

  private:
    struct Held {
        std::uint64_t id;
        Kind kind;
        std::function<void()> closeIdle; // set while the connection is idle
    };

    Held* find(const std::string& address, std::uint64_t id);
    void release(const std::string& address, std::uint64_t id);

    int httpCap_;
    int unjoinedCap_;
    // Per address, in the order the places were taken: the oldest first.
    std::unordered_map<std::string, std::vector<Held>> held_;
    std::uint64_t lastId_ = 0;
};

} // namespace hall
