/*
 * Runs each text of a table through IsDottedIPv4Address and through inet_pton, and expects the
 * same verdict from both, so a change that sets the two apart fails here.
 */
#include "net/link/ipv4_address.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* text;
    bool dotted;
};

class DottedAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(DottedAddress, IsRecognised)
{
    EXPECT_EQ(IsDottedIPv4Address(GetParam().text), GetParam().dotted) << GetParam().text;
    // What the dialog lets through is what the connection can read.
    in_addr address{};
    EXPECT_EQ(inet_pton(AF_INET, GetParam().text, &address) == 1, GetParam().dotted) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, DottedAddress,
                         testing::Values(AddressCase{"192.168.1.10", true}, AddressCase{"127.0.0.1", true},
                                         AddressCase{"0.0.0.0", true}, AddressCase{"255.255.255.255", true},
                                         AddressCase{"256.1.1.1", false}, AddressCase{"1.2.3", false},
                                         AddressCase{"1.2.3.4.", false}, AddressCase{".1.2.3", false},
                                         AddressCase{"1..2.3", false}, AddressCase{"1.2.3.4.5", false},
                                         AddressCase{"1.2.3.0004", false}, AddressCase{"1.2.3.-4", false},
                                         AddressCase{"1.2.3.4 ", false}, AddressCase{"localhost", false},
                                         AddressCase{"", false}, AddressCase{"127.000.000.001", false},
                                         AddressCase{"127.0.0.01", false}, AddressCase{"10.0.0.100", true}));

} // namespace
