// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
// SHA-256 as the system computes it (BCrypt on Windows, nettle elsewhere),
// against the known answers of FIPS 180-2.
#include "Sha256.h"

#include <gtest/gtest.h>

using zorvix::setup::Sha256;

TEST(Sha256, GivesTheKnownAnswers)
{
    EXPECT_EQ(Sha256::of(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256::of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, TakesItsBytesInPartsAsWhole)
{
    // A million "a", in parts of every size up to a block and beyond.
    Sha256 hash;
    const std::string a(1000, 'a');
    std::size_t given = 0;
    for (std::size_t part = 1; given < 1000000; part = part % 130 + 1) {
        const std::size_t size = std::min(part, 1000000 - given);
        hash.add(a.data(), size);
        given += size;
    }
    EXPECT_EQ(hash.hex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}
