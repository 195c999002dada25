// SPDX-FileCopyrightText: The Zorvix Launch developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The game is started detached, so nothing of ours waits for it, and a test
// that ends at once would remove the folder the game still writes into.
// The test program takes the games it starts as its own here, to wait for
// each to end before a folder goes.

// Before any game starts; again does no harm.
void adoptDetachedGames();

// Whether every game started so far has ended, waiting a while for it.
bool detachedGamesEnded(int waitMs = 20000);
