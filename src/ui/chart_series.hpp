#pragma once
// The statistics chart's five series of a player's last 20 rounds.
