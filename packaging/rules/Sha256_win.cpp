// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Sha256.h"

#include <stdexcept>

#include <windows.h>

#include <bcrypt.h>

namespace zorvix::setup {

// The hash object lives in the provider's own memory: BCryptCreateHash
// allocates it when given none (Windows 7 and later). The provider is
// closed after the hash, as BCrypt asks.
struct Sha256::State {
    BCRYPT_ALG_HANDLE provider = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool ok = true;
};

Sha256::Sha256() : state_(std::make_unique<State>())
{
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&state_->provider, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        throw std::runtime_error("SHA-256 is not available from BCrypt");
    if (!BCRYPT_SUCCESS(BCryptCreateHash(state_->provider, &state_->hash, nullptr, 0, nullptr, 0, 0))) {
        BCryptCloseAlgorithmProvider(state_->provider, 0);
        throw std::runtime_error("BCrypt could not begin a SHA-256");
    }
}

Sha256::~Sha256()
{
    BCryptDestroyHash(state_->hash);
    BCryptCloseAlgorithmProvider(state_->provider, 0);
}

void Sha256::add(const void* bytes, std::size_t size)
{
    auto* at = static_cast<PUCHAR>(const_cast<void*>(bytes));
    while (size > 0) {
        const ULONG part = size > 0x40000000 ? 0x40000000 : ULONG(size);
        state_->ok = state_->ok && BCRYPT_SUCCESS(BCryptHashData(state_->hash, at, part, 0));
        at += part;
        size -= part;
    }
}

std::string Sha256::hex()
{
    unsigned char digest[32];
    if (!state_->ok || !BCRYPT_SUCCESS(BCryptFinishHash(state_->hash, digest, sizeof digest, 0)))
        throw std::runtime_error("BCrypt could not compute a SHA-256");
    return hexOf(digest);
}

} // namespace zorvix::setup
