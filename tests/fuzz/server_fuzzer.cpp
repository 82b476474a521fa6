// Feeds a real server over a real socket. The first byte of an input picks an operation, and the rest is its body.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "protocol/accounts.h"
#include "protocol/board_ids.h"
#include "protocol/chat.h"
#include "protocol/clans.h"
#include "protocol/groups.h"
#include "protocol/identity.h"
#include "protocol/leaderboards.h"
#include "protocol/procedures.h"
#include "protocol/session_token.h"
#include "protocol/socket.h"
#include "protocol/storage.h"
#include "server/game_server.h"
#include "server/support/raw_connection.h"

namespace Crownspire::Testing {
namespace {

using namespace Protocol;

/// A valid request, in which {0} stands for a clan, {1} for a member of it and {2} for a board.
struct Sample {
  std::string Path;
  std::string Body;

  template <class Request>
  Sample(const Request& request) : Path(PathOf<Request>()), Body(Encode(request)) {}
};

// Stands before Samples because globals of one file are initialised in the order of their
// definition, and WriteRecord takes it. Its {0} is filled along with the rest of the body, in
// Feed.
const std::string Card = Encode(RecordMetadata{"Ann", "Cat", "1", "{0}"});
// A sample's position is its operation number: 0 is LoginWithDevice and 10 is WriteRecord.
// Inserting or moving an entry therefore gives stored inputs another meaning.
const std::vector<Sample> Samples = {LoginWithDevice{"a-device-id"},
                                     LoginWithIdentity{"ab.1.cd"},
                                     GetIdentityAvatar{"ab"},
                                     GetIdentityPicture{"ab"},
                                     UpdateAccount{"Ann", "Cat", "DE"},
                                     UserMetadata{"1", "2", "3", "4"},
                                     GetUsers{{"{1}"}},
                                     CheatReport{2, "Gems"},
                                     SignOut{},
                                     UnlinkIdentity{},
                                     WriteRecord{"{2}", 5, 0, Card},
                                     ListRecords{"{2}", {"{1}"}, 1, ""},
                                     WriteStorage{"saves", "user_save", "{}"},
                                     ReadStorage{"saves", "user_save"},
                                     JoinGroup{"{0}"},
                                     LeaveGroup{"{0}"},
                                     PromoteGroupUser{"{0}", "{1}"},
                                     KickGroupUser{"{0}", "{1}"},
                                     DeleteGroup{"{0}"},
                                     FetchGroupInfo{"{0}"},
                                     FindRandomGroups{7, 50},
                                     FindGroupByCode{"ABCDE"},
                                     CreateGroup{"Masons", "Motto"},
                                     UpdateMotto{"{0}", "Motto"},
                                     UpdateGroupMinPrestige{"{0}", 0},
                                     GetClanUsers{"{0}"},
                                     DemoteClanUser{"{0}", "{1}"},
                                     ChangeClanOwner{"{0}", "{1}"},
                                     ListChannelMessages{"{0}", 10},
                                     GetTime{}};

// The operations that follow the samples.
enum class Raw { Http, SocketBytes, SocketMessage, Count };
// 30 samples and 3 raw ways make 33 operations. A selector byte holds the operation in its
// remainder by 33 and the variant in its quotient, so variants run from 0 to 7.
const std::size_t Operations = Samples.size() + static_cast<std::size_t>(Raw::Count);

// A player is an index into this array and, in the same order, into tokens_.
constexpr const char* Devices[] = {"first-device", "second-device"};

class Victim {
 public:
  Victim() {
    for (const char* device : Devices) tokens_.push_back(LogIn(device));
    clanId_ = Decode<ClanInfo>(BodyOf(Send(CreateGroup{"Masons", "Motto"}, 0))).Id;
  }

  // Selector 109, for example, gives operation 10 and variant 3: a WriteRecord sent by the second
  // player, with the first as {1} and the clan challenge board as {2}. The low bit of the variant
  // picks the sender, the next two the board.
  void Feed(std::uint8_t selector, const std::string& input) {
    const std::size_t operation = selector % Operations;
    const std::size_t variant = selector / Operations;
    const std::string_view boards[] = {PrestigeBoardId, ClanChallengeBoardId, TowerBoards[0].Id, ClansBoardId};
    const std::string otherPlayer = TokenClaims::Read(tokens_[(variant + 1) % 2]).value().Subject;
    const std::string body = Strings::Fill(input, {clanId_, otherPlayer, std::string(boards[variant / 2 % 4])});
    if (operation < Samples.size()) {
      Sample request = Samples[operation];
      request.Body = body;
      Send(request, variant % 2);
      // These end the player's sessions, which would leave the rest of the run at the door.
      const std::string endsSessions[] = {PathOf<CheatReport>(), PathOf<SignOut>(), PathOf<UnlinkIdentity>()};
      if (std::ranges::count(endsSessions, request.Path) > 0) tokens_[variant % 2] = LogIn(Devices[variant % 2]);
      return;
    }
    const auto raw = static_cast<Raw>(operation - Samples.size());
    const RawConnection connection(server_.Port());
    if (raw != Raw::Http) connection.OpenSocket(tokens_[variant % 2]);
    // Framing the message lets damaged text reach the code behind the frame reader, while
    // SocketBytes puts the frame header itself under test.
    Finish(connection, raw == Raw::SocketMessage ? RawConnection::TextFrame(body) : body);
  }

 private:
  // Ending the write side first tells the server that no more is coming; otherwise, after a
  // request cut short, both ends could wait for each other.
  static std::string Finish(const RawConnection& connection, const std::string& bytes) {
    connection.Write(bytes);
    connection.FinishWriting();
    return connection.ReadToEnd();
  }

  // Takes the JSON from the first brace on, so the status line and headers must hold none. For a
  // reply with no brace, substr throws std::out_of_range.
  static std::string BodyOf(const std::string& reply) { return reply.substr(reply.find('{')); }

  std::string LogIn(const char* device) const {
    return Decode<TokenReply>(BodyOf(Send(LoginWithDevice{device}, 0))).Token;
  }

  // Login and identity paths carry the server's key and leave tokens_ unread. The constructor
  // relies on that: its first login goes out while tokens_ is still empty, and the player number
  // given there has no effect.
  std::string Send(const Sample& request, std::size_t player) const {
    const bool needsKey = request.Path.starts_with("/v1/login/") || request.Path.starts_with("/v1/identity/");
    const std::string authorization = needsKey ? "Key " + server_.ServerKey() : "Bearer " + tokens_[player];
    return Finish(RawConnection(server_.Port()), RawConnection::Post(request.Path, authorization, request.Body));
  }

  // Whatever a client sends, the server has no cause to log an error.
  Log::Listener alarm_{[](Log::Level level, std::string_view) {
    if (level == Log::Level::Error) std::abort();
  }};
  // Members are destroyed in reverse order, so the server is gone before its folder. The listener
  // above is made first and hears the server's start and end as well.
  Files::TemporaryFolder folder_;
  Server::GameServer server_{{.DataFolder = folder_.Path(), .IdentityService = true}};
  std::vector<std::string> tokens_;
  std::string clanId_;
};

// The raw seeds follow the order of Raw. The second is framed already, while the third is bare
// because Feed frames that case.
std::string SeedFor(std::size_t operation) {
  if (operation < Samples.size()) return Samples[operation].Body;
  const std::string frame = Encode(
      Frame{1, std::string(WriteChatMessage::Type), Encode(WriteChatMessage{"{0}", Encode(ChatMessagePayload{"hi"})})});
  const std::string seeds[] = {RawConnection::Post("/healthcheck", "Bearer ab.1.cd", "{}"),
                               RawConnection::TextFrame("{}"), frame};
  return seeds[operation - Samples.size()];
}

}  // namespace
}  // namespace Crownspire::Testing

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Now and then it starts afresh from a valid request, so no seed files need keeping.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  using namespace Crownspire::Testing;
  if (seed % 16 != 0) return LLVMFuzzerMutate(data, size, maxSize);
  // Seed 1744, for instance, gives selector 109. The whole selector is kept as the first byte and
  // just its operation picks the body, so fresh inputs vary in player and board too.
  const auto selector = static_cast<std::uint8_t>(seed / 16);
  const std::string input = static_cast<char>(selector) + SeedFor(selector % Operations);
  return input.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One server serves the whole run, so accounts, clans and records left by one input are there
  // for the next.
  static Crownspire::Testing::Victim victim;
  if (size > 0) victim.Feed(data[0], std::string(data + 1, data + size));
  return 0;
}
