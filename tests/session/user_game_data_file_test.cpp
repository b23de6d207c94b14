/*
 * Tests the progress file at two levels: the codec that turns records into CBOR and back, and the
 * functions that read, write and move the file. Round trips and a look at the raw document fix the
 * format, while damaged or hand-built bytes must be refused with a reason instead of being read in
 * part. The file tests follow the outcome of a read (missing, read, denied or moved aside) and
 * what it means for telling the player and for writing. Content that cannot be decoded has to
 * survive unchanged under another name.
 */
#include "session/user_game_data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "session/level_data_codec.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/support/as_unprivileged_user.h"

namespace {

using nlohmann::json;

// The rows cover what a round trip could damage: a space and a non-ASCII letter in names, a
// negative score, a fractional time and an uncompleted level. 12.5 is exact in binary, so
// comparing for equality is sound.
UserGameDataList SampleProgress() {
  UserGameDataList records;
  const struct {
    const char* name;
    bool completed;
    int score;
    float time;
  } rows[] = {{"Level1.xml", true, 320, 0}, {"Level 2.xml", true, -15, 12.5f}, {"Lëvel3.xml", false, 0, 0}};
  for (const auto& row : rows) {
    auto record = NewLevelData(row.name);
    record->isCompleted = row.completed;
    record->score = row.score;
    record->completionTime = row.time;
    records.push_back(record);
  }
  return records;
}

// Compares the records by value, since reading creates new objects. A failed size check leaves
// only this helper, not the test that called it, but it does keep the loop from indexing past the
// shorter list.
void ExpectSameRecords(const UserGameDataList& actual, const UserGameDataList& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(*actual[i], *expected[i]) << "record " << i;
}

// Encodes any JSON value, so a case can be well-formed CBOR and still be wrong as a progress list.
std::string Cbor(const json& document) {
  const auto bytes = json::to_cbor(document);
  return {bytes.begin(), bytes.end()};
}

json GoodRecord() {
  return {{"class", "LevelData"},
          {"members",
           {{"levelName", "Level1.xml"}, {"isCompleted", true}, {"score", 5}, {"completionTime", 0.0}}}};
}

// Changes a single member of an otherwise good record, so the reason in the error can only come
// from that member.
json RecordWith(const char* member, json value) {
  json record = GoodRecord();
  record["members"][member] = std::move(value);
  return record;
}

class UserGameDataFileTest : public ::testing::Test {
 protected:
  engine::testing::TempFolder folder;
  std::filesystem::path file = folder / "user.data";
};

TEST_F(UserGameDataFileTest, WritesAndReadsBackTheWholeList) {
  const UserGameDataList saved = SampleProgress();
  ASSERT_TRUE(WriteUserGameData(file, saved));
  UserGameDataRead read = ReadUserGameData(file);
  ASSERT_EQ(read.outcome, UserGameDataRead::Outcome::Read) << read.reason;
  ExpectSameRecords(read.records, saved);
  EXPECT_FALSE(read.MustTellPlayer());

  // An empty list has to replace the three records written before, not leave them in the file.
  ASSERT_TRUE(WriteUserGameData(file, {}));
  EXPECT_TRUE(ReadUserGameData(file).records.empty());
}

TEST_F(UserGameDataFileTest, StoresTheClassAndMemberNamesOfEveryRecord) {
  const std::string bytes = EncodeUserGameData(SampleProgress());
  // Decodes with the JSON library instead of DecodeUserGameData: a name changed in both encoder
  // and decoder would still pass a round trip, but could no longer match files already saved.
  const json document = json::from_cbor(bytes);
  ASSERT_TRUE(document.is_array());
  EXPECT_EQ(document[1]["class"], "LevelData");
  EXPECT_EQ(document[1]["members"]["levelName"], "Level 2.xml");
  EXPECT_EQ(document[1]["members"]["isCompleted"], true);
  EXPECT_EQ(document[1]["members"]["score"], -15);
  EXPECT_FLOAT_EQ(document[1]["members"]["completionTime"].get<float>(), 12.5f);
}

TEST_F(UserGameDataFileTest, AMissingFileIsFreshProgress) {
  UserGameDataRead read = ReadUserGameData(file);
  EXPECT_EQ(read.outcome, UserGameDataRead::Outcome::Missing);
  EXPECT_FALSE(read.MustTellPlayer());
  EXPECT_TRUE(read.MayWrite());
}

// A progress file linked into another folder (a synced one) keeps being that folder's file.
TEST_F(UserGameDataFileTest, ALinkedFileIsReadAndWrittenThroughItsLink) {
  const std::filesystem::path synced = folder / "synced" / "user.data";
  std::filesystem::create_directories(synced.parent_path());
  // The link is made before its target exists, so the first read meets a dangling link and must
  // report a missing file.
  std::filesystem::create_symlink(synced, file);
  EXPECT_EQ(ReadUserGameData(file).outcome, UserGameDataRead::Outcome::Missing) << "nothing there yet";
  EXPECT_TRUE(engine::DirectoryExists(synced.parent_path()));

  // The first write has to create the target through the dangling link, the second to replace an
  // existing file. A write that renamed its result onto the link itself would turn the link into a
  // plain file.
  ASSERT_TRUE(WriteUserGameData(file, SampleProgress()));
  ASSERT_TRUE(WriteUserGameData(file, SampleProgress()));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  UserGameDataRead read = ReadUserGameData(synced);
  ASSERT_EQ(read.outcome, UserGameDataRead::Outcome::Read) << read.reason;
  ExpectSameRecords(read.records, SampleProgress());
  EXPECT_EQ(ReadUserGameData(file).outcome, UserGameDataRead::Outcome::Read);
}

// A file the permissions keep from being read may hold good progress: it is reported, stays where it
// is and is not to be written.
TEST_F(UserGameDataFileTest, AFileThatMayNotBeReadIsLeftInPlace) {
  ASSERT_TRUE(WriteUserGameData(file, SampleProgress()));
  // Renaming a file depends on the permissions of its folder, so with this one open to everybody a
  // move would succeed. That the file stays is then the reader's own decision.
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  // Root may read a file even with mode 0, so the read has to run as another user. The findings
  // come back as text and are checked outside the call.
  const std::string failures = testsupport::AsUnprivilegedUser([&] {
    const UserGameDataRead read = ReadUserGameData(file);
    std::string wrong;
    if (read.outcome != UserGameDataRead::Outcome::Denied) wrong += "not denied (" + read.reason + "); ";
    if (!read.MustTellPlayer() || read.MayWrite()) wrong += "the player is not told, or it may be written; ";
    if (!engine::FileExists(file) || engine::FileExists(folder / "user.data.bad")) wrong += "it was moved; ";
    return wrong;
  });
  EXPECT_EQ(failures, "");
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(ReadUserGameData(file).outcome, UserGameDataRead::Outcome::Read) << "the file is as it was";
}

TEST(LevelDataCodec, RefusesWhatIsNotAProgressList) {
  const std::string good = EncodeUserGameData(SampleProgress());
  json wrongClass = GoodRecord();
  wrongClass["class"] = "PlayerData";
  json deep = json::array();
  // A hundred wraps around an empty array give 101 levels, few enough to build and encode as a
  // JSON value. The far deeper cases below are written directly as bytes.
  for (int i = 0; i < 100; ++i) deep = json::array({deep});
  // `reason` is only a part of the expected message. Records are counted from 1 there, so the
  // wrong class in second place is reported as record 2. Values are not converted: 1 is no boolean
  // and 1.5 no score. The scores of plus and minus 4,000,000,000 lie outside the signed 32-bit
  // range, which ends near 2,147,000,000.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not valid CBOR"},
      {"truncated", good.substr(0, good.size() / 2), "not valid CBOR"},
      {"garbage", "\xff\x13 not cbor at all", "not valid CBOR"},
      {"trailing bytes", good + "x", "not valid CBOR"},
      {"text instead of a list", Cbor("LevelData"), "not a list of records"},
      {"wrong class name", Cbor(json::array({GoodRecord(), wrongClass})), "record 2: it is not of class"},
      {"no members", Cbor(json::array({{{"class", "LevelData"}}})), "it has no members"},
      {"missing member", Cbor(json::array({[] {
         // RecordWith can only set a member, so the record lacking one is made here.
         json r = GoodRecord();
         r["members"].erase("score");
         return r;
       }()})),
       "member \"score\" is missing"},
      {"name not a string", Cbor(json::array({RecordWith("levelName", 7)})), "\"levelName\" is not a string"},
      {"completed not a boolean", Cbor(json::array({RecordWith("isCompleted", 1)})),
       "\"isCompleted\" is not a boolean"},
      {"score too large", Cbor(json::array({RecordWith("score", 4'000'000'000LL)})),
       "\"score\" is not a 32-bit"},
      {"score too small", Cbor(json::array({RecordWith("score", -4'000'000'000LL)})),
       "\"score\" is not a 32-bit"},
      {"score a float", Cbor(json::array({RecordWith("score", 1.5)})), "\"score\" is not a 32-bit"},
      {"time a string", Cbor(json::array({RecordWith("completionTime", "0")})),
       "\"completionTime\" is not a number"},
      {"nested deeply", Cbor(deep), "nested too deeply"},
      {"nested beyond any stack", std::string(200'000, '\x81') + '\x80', "nested too deeply"},
      {"claims a huge list", std::string("\x9b\x7f\xff\xff\xff\xff\xff\xff\xff", 9), "not valid CBOR"},
      // Indefinite-length strings whose chunks are indefinite again, far past any stack.
      {"text chunks nested beyond any stack", std::string(1'000'000, '\x7f'), "not valid CBOR"},
      {"byte chunks nested beyond any stack", std::string(1'000'000, '\x5f'), "not valid CBOR"},
      {"a text chunk in a byte string", std::string("\x5f\x61x\xff", 4), "not valid CBOR"},
      {"a stray break", Cbor(json::array()) + "\xff", "not valid CBOR"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a message left by an earlier one cannot satisfy the search
    // below.
    std::string error;
    EXPECT_EQ(DecodeUserGameData(c.bytes, error), std::nullopt) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(LevelDataCodec, ReadsTheIndefiniteLengthFormsOtherWritersUse) {
  // The list and a name in chunks: an indefinite array holding the good record, whose name is split.
  std::string record = Cbor(GoodRecord());
  // Encoding the name alone gives its exact bytes, length header included, as they stand in the
  // record. If they were not found there, replace would throw.
  const std::string name = Cbor("Level1.xml");
  // Splits the name into two chunks of five characters, "Level" and "1.xml". The literal is split
  // before the 1 because a hex escape takes in every hex digit that follows it.
  record.replace(record.find(name), name.size(),
                 "\x7f\x65Level\x65"
                 "1.xml\xff");
  std::string error;
  const std::optional<UserGameDataList> read = DecodeUserGameData("\x9f" + record + "\xff", error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0]->levelName, "Level1.xml");
  EXPECT_EQ((*read)[0]->score, 5);
}

TEST_F(UserGameDataFileTest, AnUnreadableFileIsMovedAsideAndReportedOnce) {
  const std::string cases[] = {"truncated", "garbage", "wrong class", "too large"};
  for (const std::string& kind : cases) {
    std::string bytes = EncodeUserGameData(SampleProgress());
    if (kind == "truncated") bytes.resize(bytes.size() - 3);
    if (kind == "garbage") bytes = "\x01\x02garbage";
    if (kind == "wrong class") bytes = Cbor(json::array({{{"class", "Other"}, {"members", json::object()}}}));
    // One byte over the limit, the smallest size that must be refused.
    if (kind == "too large") bytes = std::string(kMaxUserGameDataBytes + 1, '\x80');
    // Empties the folder for each kind. Otherwise the aside file of the previous round would still
    // hold the name user.data.bad, and this one would get a numbered name.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    ASSERT_TRUE(engine::WriteFileAtomic(file, bytes));

    // Created anew in each round, so the count below covers the messages of this read alone.
    engine::LogCapture log;
    UserGameDataRead read = ReadUserGameData(file);
    EXPECT_EQ(read.outcome, UserGameDataRead::Outcome::MovedAside) << kind;
    EXPECT_TRUE(read.MustTellPlayer()) << kind;
    EXPECT_TRUE(read.records.empty()) << kind;
    EXPECT_EQ(read.movedTo, folder / "user.data.bad") << kind;
    EXPECT_EQ(engine::ReadFile(folder / "user.data.bad"), bytes)
        << kind << ": the bad file is kept as it was";
    EXPECT_FALSE(engine::FileExists(file)) << kind;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "user.data.bad"), 1) << kind;

    // Fresh progress continues and is read back normally: nothing more to tell the player.
    ASSERT_TRUE(WriteUserGameData(file, SampleProgress()));
    EXPECT_FALSE(ReadUserGameData(file).MustTellPlayer()) << kind;
  }
}

TEST_F(UserGameDataFileTest, ALaterBadFileNeverOverwritesAnEarlierOne) {
  const std::string badBytes[] = {"first bad", "second bad", "third bad"};
  const std::filesystem::path expectedAside[] = {folder / "user.data.bad", folder / "user.data.bad.1",
                                                 folder / "user.data.bad.2"};
  // Each read moves the bad file away and so frees the name for the next round. The contents are
  // compared in a second loop, after all the moves, so that a later move overwriting an earlier
  // file would show.
  for (std::size_t i = 0; i < std::size(badBytes); ++i) {
    ASSERT_TRUE(engine::WriteFileAtomic(file, badBytes[i]));
    EXPECT_EQ(ReadUserGameData(file).movedTo, expectedAside[i]);
  }
  for (std::size_t i = 0; i < std::size(badBytes); ++i) {
    EXPECT_EQ(engine::ReadFile(expectedAside[i]), badBytes[i]);
  }
}

TEST_F(UserGameDataFileTest, AsideNamesSkipAnythingOnDisk) {
  std::filesystem::create_directories(folder / "user.data.bad");
  // A dangling link: an existence check that follows links would call this name free. With the
  // directory on the first name and the link on the second, user.data.bad.2 is the first one left.
  std::filesystem::create_symlink(folder / "nowhere", folder / "user.data.bad.1");
  EXPECT_EQ(FreeAsideName(file), folder / "user.data.bad.2");
}

}  // namespace
