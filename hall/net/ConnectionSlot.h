// One of the server's places for open TCP connections, held by the
// connection's session for as long as it lives.
#pragma once

#include <utility>

namespace hall {

class ConnectionSlot {
  public:
    explicit ConnectionSlot(int& open) : open_(&open) { ++open; }
    ConnectionSlot(ConnectionSlot&& other) noexcept : open_(std::exchange(other.open_, nullptr)) {}
    ConnectionSlot& operator=(ConnectionSlot&&) = delete;
    ~ConnectionSlot() {
        if (open_)
            --*open_;
    }

  private:
    int* open_;
};

} // namespace hall
