// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Sha256.h"

#include <nettle/sha2.h>

namespace zorvix::setup {

struct Sha256::State {
    sha256_ctx context;
};

Sha256::Sha256() : state_(std::make_unique<State>()) { sha256_init(&state_->context); }

Sha256::~Sha256() = default;

void Sha256::add(const void* bytes, std::size_t size)
{
    sha256_update(&state_->context, size, static_cast<const uint8_t*>(bytes));
}

std::string Sha256::hex()
{
    unsigned char digest[SHA256_DIGEST_SIZE];
    sha256_digest(&state_->context, SHA256_DIGEST_SIZE, digest);
    return hexOf(digest);
}

} // namespace zorvix::setup
