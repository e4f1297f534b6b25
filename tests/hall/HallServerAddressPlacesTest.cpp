// The server's count of places per remote address, without sockets: each
// kind of place capped on its own, and an idle HTTP connection making room.
#include "hall/net/AddressPlaces.h"

#include <gtest/gtest.h>
#include <vector>

namespace hall {
namespace {

using Kind = AddressPlaces::Kind;

// The two caps go to the constructor in the order Http, Unjoined. The vector keeps the places
// alive while the counts are read: indices 0 and 1 are Http, 2 to 4 are Unjoined.
TEST(HallServerAddressPlacesTest, EachKindIsCappedPerAddressOnItsOwn) {
    AddressPlaces places(2, 3);
    std::vector<AddressPlaces::Place> held;
    for (int i = 0; i < 2; ++i)
        held.push_back(places.take(Kind::Http, "10.0.0.1"));
    for (int i = 0; i < 3; ++i)
        held.push_back(places.take(Kind::Unjoined, "10.0.0.1"));
    for (const auto& place : held)
        EXPECT_TRUE(place);
    EXPECT_FALSE(places.take(Kind::Http, "10.0.0.1"));
    EXPECT_FALSE(places.take(Kind::Unjoined, "10.0.0.1"));
    // The place is a temporary that ends with this statement, so it is given back at once and the
    // count for this address reads 0 below.
    EXPECT_TRUE(places.take(Kind::Http, "10.0.0.2")) << "another address";
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.1"), 2);
    EXPECT_EQ(places.held(Kind::Unjoined, "10.0.0.1"), 3);
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.2"), 0) << "the refused one took none, the other gave its back";

    held[3].release();
    EXPECT_EQ(places.held(Kind::Unjoined, "10.0.0.1"), 2);
    EXPECT_TRUE(places.take(Kind::Unjoined, "10.0.0.1"));
    // Destroying a place gives it back. held[3] was already released, and the count still goes
    // from 2 to 0, so its destructor must not give back a second time.
    held.clear();
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.1"), 0);
    EXPECT_EQ(places.held(Kind::Unjoined, "10.0.0.1"), 0);
}

TEST(HallServerAddressPlacesTest, AtTheCapTheOldestIdleConnectionIsClosedForANewcomer) {
    AddressPlaces places(3, 3);
    std::vector<int> closed;
    std::vector<AddressPlaces::Place> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(places.take(Kind::Http, "10.0.0.1"));
    EXPECT_FALSE(places.take(Kind::Http, "10.0.0.1")) << "none idle";

    held[2].idle([&] { closed.push_back(2); });
    held[1].idle([&] { closed.push_back(1); });
    // Being busy withdraws the offer to close, which leaves held[2] as the one idle connection.
    held[1].busy();
    AddressPlaces::Place newcomer = places.take(Kind::Http, "10.0.0.1");
    EXPECT_TRUE(newcomer);
    EXPECT_EQ(closed, std::vector<int>{2});
    // The place of held[2] went to the newcomer: 3 - 1 + 1 = 3.
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.1"), 3);
    // The closed one's session gives back nothing more as it ends.
    held[2].release();
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.1"), 3);

    held[0].idle([&] { closed.push_back(0); });
    // held[1] was idle once before held[0], but busy() ended that; its age counts from this call,
    // so held[0] is now the older.
    held[1].idle([&] { closed.push_back(1); });
    EXPECT_TRUE(places.take(Kind::Http, "10.0.0.1"));
    EXPECT_EQ(closed, (std::vector<int>{2, 0})) << "the oldest idle";
}

TEST(HallServerAddressPlacesTest, APlaceMovesWithItsSession) {
    AddressPlaces places(1, 1);
    AddressPlaces::Place first = places.take(Kind::Http, "10.0.0.1");
    AddressPlaces::Place moved = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_TRUE(moved);
    // A place that was moved from owns nothing, so releasing it leaves the count at 1.
    first.release();
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.1"), 1);
    moved = places.take(Kind::Http, "10.0.0.2");
    EXPECT_EQ(places.held(Kind::Http, "10.0.0.1"), 0) << "assigning gave the old one back";
    EXPECT_EQ(moved.address(), "10.0.0.2");
}

} // namespace
} // namespace hall
