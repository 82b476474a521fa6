#pragma once

#include <string>

#include "server/database/database.h"

namespace Crownspire::Load {

/// The id of the bench's player with that number.
std::string OwnerId(int number);

/// Writes the records of the players numbered from `from` up to `to` straight into the board's table, most of them with
/// the low scores of beginners, and counts the board again: much quicker than a write for each player. A player who is
/// on the board already keeps the record there.
void FillBoardStraight(Server::Connection& db, bool postgres, const std::string& board, const std::string& metadata,
                       int from, int to);

}  // namespace Crownspire::Load
