/*
 * Checks a reader and writer of .NET's binary serialization format against fixture files,
 * hand-written byte streams and object graphs built in memory. The models that palette and options
 * build are compared with what nrbf::read returns and with the bytes nrbf::write gives. The damage
 * tests cut, overwrite or extend such bytes and pass them to faultOf, which turns a thrown error
 * into a value to compare. The offset constants hold only for the fixtures as they stand, and
 * streams that start with optionsPrologue must go on with the record that defines object 3.
 */
#include "engine/serialization/nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// Fault, not in the unnamed one below.
void PrintTo(Fault fault, std::ostream* out) {
  // Indexed by the enumerator's value: the names must keep the order of Fault's enumerators, and a
  // new fault needs its name at the same position.
  static constexpr const char* kNames[] = {
      "Truncated",      "UnknownRecord", "UnsupportedRecord", "UnsupportedType",
      "CountTooLarge",  "BadString",     "Malformed",         "DanglingReference",
      "ReferenceCycle", "TooDeep",       "RootNotClass",      "WrongType"};
  *out << kNames[static_cast<int>(fault)];
}
}  // namespace engine::nrbf

namespace {

namespace nrbf = engine::nrbf;
using nrbf::Class;
using nrbf::Fault;
using nrbf::Member;
using nrbf::MemberType;
using nrbf::Value;
using Bytes = std::vector<std::uint8_t>;

// The files store these names as text, so kAppCore and kZeta must equal the fixtures' names
// character for character. All three names are shorter than 128 bytes, so one byte holds the
// length of each.
const std::string kAppCore = "AppCore, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kZeta = "Zeta.Lib, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kOurs = "blockpaint, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A file that does not open fails the test without stopping it, since ASSERT_TRUE cannot be used
// in a function that returns a value; the caller then goes on with an empty vector.
Bytes fixture(const std::string& name) {
  std::ifstream in(std::string(BLOCKPAINT_FIXTURE_DIR) + "/nrbf/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Member floats(const std::string& name, std::vector<float> values) {
  return {name, MemberType::SingleArray, Value(std::move(values))};
}

// A colour is one index across the four arrays: index 2 is (0.5, 0.25, 1, 0.75). The members must
// stay in the order R, G, B, A for the written bytes to match the fixtures, and every value is
// exact in binary, so plain equality works.
Class palette(const std::string& library) {
  return {"Palitra",
          library,
          {floats("R", {1, 0, 0.5f}), floats("G", {0, 1, 0.25f}), floats("B", {0, 0, 1}),
           floats("A", {1, 1, 0.75f})}};
}

// The default library is the one in the options fixture, so that written files start with the same
// bytes as optionsPrologue.
Class options(std::vector<Value> values, const std::string& library = kAppCore) {
  return {"Program.Option.FileOption",
          library,
          {{"Options", MemberType::ObjectArray, Value(std::move(values))}}};
}

Class englishOptions() { return options({Value(0.5f), Value(true)}); }

// Gives no value when the bytes are read without an error. Exceptions other than nrbf::Error pass
// through, and the tests count on that to notice them.
std::optional<Fault> faultOf(const Bytes& bytes) {
  try {
    nrbf::read(bytes);
  } catch (const nrbf::Error& e) {
    return e.fault();
  }
  return std::nullopt;
}

// Overwrites in place, so the size and all later offsets stay the same; at plus the number of new
// bytes must not exceed the size.
Bytes patched(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> with) {
  std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// Least significant byte first, as the format stores its integers: 70000 is 0x11170 and gives 70
// 11 01 00. The cast to unsigned gives negative values their two's complement bits, so -1 becomes
// ff ff ff ff.
Bytes le32(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

Bytes patched32(Bytes bytes, std::size_t at, std::int32_t value) {
  Bytes little = le32(value);
  std::copy(little.begin(), little.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// Unlike patched, this makes the stream longer: offsets behind the insertion no longer fit the
// constants below.
Bytes inserted(Bytes bytes, std::size_t at, std::initializer_list<std::uint8_t> with) {
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), with.begin(), with.end());
  return bytes;
}

// Bytes from hexadecimal digits; spaces are for the reader.
Bytes hex(std::string_view digits) {
  Bytes out;
  // Digits gather here until there are two, so a space may stand anywhere; an odd last digit would
  // be dropped.
  std::string pair;
  for (char digit : digits) {
    if (digit == ' ') continue;
    pair += digit;
    if (pair.size() == 2) {
      out.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
      pair.clear();
    }
  }
  return out;
}

Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Offsets into the fixtures (see their README).
constexpr std::size_t kLibraryNameAt = 0x16;  // the length prefix of the library name
// The name's length byte is at 0x16 and its 62 characters start at 0x17, which puts the next
// record at 0x17 + 62 = 0x55. Within that record come the type byte, a 4-byte object id and the
// class name's length, so the name itself starts 6 bytes in.
constexpr std::size_t kClassRecordAt = 0x55;
constexpr std::size_t kPaletteMemberCountAt = 0x62;
constexpr std::size_t kPaletteTypesAt = 0x6e;
constexpr std::size_t kPaletteInfosAt = 0x72;
constexpr std::size_t kPaletteLibraryIdAt = 0x76;
// Four references follow, each a type byte and a 4-byte id: 0x7a + 4 * 5 = 0x8e, where the first
// array starts.
constexpr std::size_t kPaletteFirstReferenceAt = 0x7a;
// An array record has its type at +0, id at +1, length at +5 and element type at +9, then the
// floats. Three floats make it 10 + 12 = 22 bytes long, so the second array starts at 0x8e + 22 =
// 0xa4.
constexpr std::size_t kPaletteFirstArrayAt = 0x8e;
constexpr std::size_t kPaletteSecondArrayAt = 0xa4;
constexpr std::size_t kOptionsTypeAt = 0x80;
// In an object array the elements start right after the length, at +9 = 0x93. The boxed float
// there takes 6 bytes (record type, primitive type, value), which puts the Boolean at 0x99.
constexpr std::size_t kOptionsArrayAt = 0x8a;
constexpr std::size_t kOptionsBooleanAt = 0x99;

// The options file's header, library and class record up to its member reference to object 3.
Bytes optionsPrologue() {
  Bytes file = fixture("options-0.5-english.opt");
  return Bytes(file.begin(), file.begin() + kOptionsArrayAt);
}

TEST(NrbfFixtures, ReadAsTheirReadmeLists) {
  struct Case {
    const char* file;
    Class expected;
  };
  for (const Case& c : {Case{"palette-3-colours.pl", palette(kAppCore)},
                        Case{"palette-other-library.pl", palette(kZeta)},
                        Case{"options-0.5-english.opt", englishOptions()}}) {
    EXPECT_EQ(nrbf::read(fixture(c.file)), c.expected) << c.file;
  }
  EXPECT_EQ(nrbf::read(fixture("palette-3-colours.pl")).floatArray("G"),
            (std::vector<float>{0, 1, 0.25f}));
  // Kept in a variable so that a reference into its members stays valid for the checks below.
  Class settings = nrbf::read(fixture("options-0.5-english.opt"));
  const std::vector<Value>& values = settings.objectArray("Options");
  // Stops the test before the indexing below could go past the end.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].single(), 0.5f);
  EXPECT_TRUE(values[1].boolean());
}

TEST(NrbfFixtures, WrittenByteForByteWithTheirOwnLibraryNames) {
  EXPECT_EQ(nrbf::write(palette(kAppCore)), fixture("palette-3-colours.pl"));
  EXPECT_EQ(nrbf::write(palette(kZeta)), fixture("palette-other-library.pl"));
  EXPECT_EQ(nrbf::write(englishOptions()), fixture("options-0.5-english.opt"));
}

TEST(NrbfFixtures, OurLibraryNameChangesOnlyTheLibraryRecord) {
  Bytes theirs = fixture("palette-3-colours.pl");
  // Prefix, one length byte and 62 characters: 0x16 + 1 + 62 = 0x55, the start of the class
  // record. The new name is longer, so the bytes from there on are moved, but none of them may
  // change.
  std::size_t nameEnd = kLibraryNameAt + 1 + kAppCore.size();
  Bytes expected =
      joined({Bytes(theirs.begin(), theirs.begin() + kLibraryNameAt),
              Bytes{static_cast<std::uint8_t>(kOurs.size())}, Bytes(kOurs.begin(), kOurs.end()),
              Bytes(theirs.begin() + static_cast<std::ptrdiff_t>(nameEnd), theirs.end())});
  EXPECT_EQ(nrbf::write(palette(kOurs)), expected);
}

// Puts null runs of 1, 2 and 300 between other elements, so that each form of null record is read
// back from the middle of an array. The two palettes share a class, one with a null array and one
// with an empty array, which must not be confused.
Class twoPalettesAndNulls() {
  Class first{"Palitra", kOurs, {floats("R", {0.5f}), {"G", MemberType::SingleArray, Value()}}};
  Class second{"Palitra", kOurs, {floats("R", {}), floats("G", {1})}};
  std::vector<Value> values;
  values.emplace_back();
  values.emplace_back(first);
  // Elements added by resize are default-constructed Values, which are null.
  values.resize(values.size() + 2);
  values.emplace_back(second);
  values.resize(values.size() + 300);
  values.emplace_back(std::vector<Value>{Value(false), Value(), Value(std::vector<float>{2})});
  values.emplace_back(0.125f);
  return options(std::move(values), kOurs);
}

TEST(NrbfRoundTrip, GraphsBeyondTheFixturesReadBackEqual) {
  // Sets a raw Boolean member beside a boxed one, and an object whose library differs from that of
  // the class holding it, so one file has to carry two library names.
  Class mixed{"Mixed",
              kOurs,
              {{"f", MemberType::Single, Value(-2.5f)},
               {"b", MemberType::Boolean, Value(true)},
               {"boxed", MemberType::Object, Value(false)},
               {"nothing", MemberType::Object, Value()},
               {"inner", MemberType::Object, Value(palette(kAppCore))},
               {"list", MemberType::ObjectArray, Value()}}};
  // Starts as one array and is wrapped kMaxDepth - 1 times, which gives kMaxDepth nested arrays
  // under the class: the deepest graph tried here that must still be read. One more level must
  // give TooDeep in EachDamageGivesItsFault.
  std::vector<Value> deep{Value(1.0f)};
  for (int i = 0; i < nrbf::kMaxDepth - 1; ++i) deep = {Value(std::move(deep))};
  for (const Class& graph : {twoPalettesAndNulls(), mixed, options({}), options(std::move(deep)),
                             Class{"Palitra", kOurs, {floats("R", {}), floats("G", {})}}}) {
    EXPECT_EQ(nrbf::read(nrbf::write(graph)), graph) << graph.name;
  }
}

TEST(NrbfWriter, RecordsNullRunsAndRepeatedClassesAsBinaryFormatterDoes) {
  struct Case {
    int nulls;
    const char* records;
  };
  // ObjectNull alone; ObjectNullMultiple256 with a byte count up to 255; then ObjectNullMultiple.
  for (const Case& c : {Case{1, "0a"}, Case{2, "0d 02"}, Case{255, "0d ff"},
                        Case{256, "0e 00010000"}, Case{70000, "0e 70110100"}}) {
    Bytes file =
        nrbf::write(options(std::vector<Value>(static_cast<std::size_t>(c.nulls)), kAppCore));
    Bytes expected =
        joined({optionsPrologue(), hex("10 03000000"), le32(c.nulls), hex(c.records), hex("0b")});
    EXPECT_EQ(file, expected) << c.nulls;
  }

  Class first{"Palitra", kAppCore, {floats("R", {1})}};
  Class second{"Palitra", kAppCore, {floats("R", {2})}};
  Bytes file = nrbf::write(options({Value(first), Value(second)}));
  // Ids are given out breadth first: array 3 refers to both palettes as 4 and 5 before their own
  // arrays become 6 and 7, and the records follow in that order. Both palettes come from the
  // library of the options class, so they reuse its id 2 and no second library record appears.
  Bytes expected = joined({optionsPrologue(), hex("10 03000000 02000000 09 04000000 09 05000000"
                                                  "05 04000000 07 50616c69747261 01000000"
                                                  "   01 52 07 0b 02000000 09 06000000"
                                                  "01 05000000 04000000 09 07000000"
                                                  "0f 06000000 01000000 0b 0000803f"
                                                  "0f 07000000 01000000 0b 00000040"
                                                  "0b")});
  // Object 5, the second Palitra, takes object 4's member declarations through ClassWithId.
  EXPECT_EQ(file, expected);
}

// One model for each reason to refuse: a value that does not fit its declared type, a null where a
// raw Single is stored inline, two classes of the same name and library with different members,
// and a name that is not UTF-8. The clash matters because a repeated class borrows the first one's
// member declarations.
TEST(NrbfWriter, RefusesModelsItCannotRecord) {
  Class mistyped{"Palitra", kOurs, {{"R", MemberType::SingleArray, Value(true)}}};
  Class rawNull{"Settings", kOurs, {{"volume", MemberType::Single, Value()}}};
  Class other{"Palitra", kOurs, {floats("G", {1})}};
  Class clashing =
      options({Value(Class{"Palitra", kOurs, {floats("R", {1})}}), Value(other)}, kOurs);
  Class badName{"Pal\xff", kOurs, {}};
  struct Case {
    Class model;
    Fault fault;
  };
  for (const Case& c : {Case{mistyped, Fault::WrongType}, Case{rawNull, Fault::WrongType},
                        Case{clashing, Fault::WrongType}, Case{badName, Fault::BadString}}) {
    try {
      nrbf::write(c.model);
      ADD_FAILURE() << c.model.name << " was written";
    } catch (const nrbf::Error& e) {
      EXPECT_EQ(e.fault(), c.fault) << e.what();
    }
  }
}

TEST(NrbfAccessors, NameTheMemberAndWhatItHolds) {
  Class pal = palette(kOurs);
  // Member 1 is G; as null it must be reported as such, not as a missing member.
  pal.members[1].value = Value();
  Class opt = englishOptions();
  struct Case {
    // The lambdas hold references to pal and opt and run only in the loop, so both must outlive
    // the cases.
    std::function<void()> ask;
    const char* mentions;
  };
  for (const Case& c :
       {Case{[&] { pal.objectArray("R"); }, "member 'R' of Palitra holds a float array"},
        Case{[&] { pal.floatArray("G"); }, "member 'G' of Palitra holds null"},
        Case{[&] { pal.floatArray("X"); }, "Palitra has no member 'X'"},
        Case{[&] { opt.floatArray("Options"); }, "holds an object array, not a float array"},
        Case{[&] { opt.objectArray("Options")[1].single(); }, "holds a Boolean, not a Single"},
        Case{[&] { Value(pal).objectArray(); }, "holds an object of class Palitra"}}) {
    try {
      c.ask();
      ADD_FAILURE() << "no error; expected one that mentions " << c.mentions;
    } catch (const nrbf::Error& e) {
      EXPECT_EQ(e.fault(), Fault::WrongType);
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

TEST(NrbfDamage, EveryTruncationIsAnError) {
  for (const char* name : {"palette-3-colours.pl", "options-0.5-english.opt"}) {
    Bytes file = fixture(name);
    // Goes up to one byte short of the whole file, so a missing end record alone must be an error
    // too.
    for (std::size_t length = 0; length < file.size(); ++length) {
      std::optional<Fault> fault =
          faultOf(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length)));
      // A cut behind a count can leave fewer bytes than the count needs, so either fault is a
      // right answer.
      EXPECT_TRUE(fault == Fault::Truncated || fault == Fault::CountTooLarge)
          << name << " cut at " << length;
    }
  }
}

TEST(NrbfDamage, AnyChangedByteGivesAResultOrAnError) {
  // Under AddressSanitizer this shows that no damaged byte leads the reader out of bounds.
  for (const char* name : {"palette-3-colours.pl", "options-0.5-english.opt"}) {
    Bytes file = fixture(name);
    for (std::size_t at = 0; at < file.size(); ++at) {
      for (std::uint8_t value : {0x00, 0x01, 0x05, 0x09, 0x0d, 0x0e, 0x10, 0x7f, 0x80, 0xff}) {
        // faultOf catches only nrbf::Error, so any other exception, such as a failed huge
        // allocation, fails here. The unary plus prints the byte as a number, not as a character.
        EXPECT_NO_THROW(faultOf(patched(file, at, {value})))
            << name << " byte " << at << " = " << +value;
      }
    }
  }
}

TEST(NrbfDamage, EachDamageGivesItsFault) {
  Bytes pal = fixture("palette-3-colours.pl");
  Bytes opt = fixture("options-0.5-english.opt");
  // A one-element array with id 3 whose element refers to 3; the next stream refers to object 1,
  // the root, from the same place.
  Bytes selfContaining = joined({optionsPrologue(), hex("10 03000000 01000000 09 03000000 0b")});
  Bytes containingRoot = joined({optionsPrologue(), hex("10 03000000 01000000 09 01000000 0b")});
  // One float array of 1000 elements, referred to 1000 times: small data, a huge tree.
  Bytes shared = joined({optionsPrologue(), hex("10 03000000"), le32(1000)});
  // Each reference takes 5 bytes, so with the 4000 bytes of floats the stream stays near 9 KB, yet
  // copying the array for each reference would give 1,000,000 floats.
  for (int i = 0; i < 1000; ++i) shared = joined({shared, hex("09 04000000")});
  shared = joined({shared, hex("0f 04000000"), le32(1000), hex("0b"), Bytes(4000), hex("0b")});
  // The length of the array and the run of nulls must both be this number, or the run would not
  // match the elements left. The run's record takes 5 bytes whatever its count, so only a limit on
  // values can stop it, not the size of the stream.
  auto limit = static_cast<std::int32_t>(nrbf::kMaxValues);
  Bytes manyNulls = joined(
      {optionsPrologue(), hex("10 03000000"), le32(limit), hex("0e"), le32(limit), hex("0b")});
  // Options declared float[], holding its object array.
  Bytes declaredFloats = inserted(patched(opt, kOptionsTypeAt, {0x07}), kOptionsTypeAt + 1, {0x0b});
  std::vector<Value> tooDeep{Value(1.0f)};
  // One round more than in GraphsBeyondTheFixturesReadBackEqual, so kMaxDepth + 1 arrays are
  // nested. The writer has to accept this, as it makes the bytes for the case below.
  for (int i = 0; i < nrbf::kMaxDepth; ++i) tooDeep = {Value(std::move(tooDeep))};

  struct Case {
    const char* what;
    Bytes bytes;
    Fault fault;
  };
  // Offsets without a constant lie in the header: the root id at 1 and the major version at 9.
  // Length prefixes hold 7 bits a byte, lowest first: ff ff ff 7f is 2^28 - 1, a valid length with
  // too few bytes behind it, while 80 80 80 80 08 is 8 * 2^28 = 2^31, one too many. The options
  // array has two elements, so a run of 3 nulls overfills it.
  const Case cases[] = {
      {"empty", {}, Fault::Truncated},
      {"no header", patched(pal, 0, {0x0c}), Fault::Malformed},
      {"version 2.0", patched32(pal, 9, 2), Fault::Malformed},
      {"undefined record type", patched(pal, kClassRecordAt, {0x63}), Fault::UnknownRecord},
      {"undefined record type 19", patched(pal, kClassRecordAt, {19}), Fault::UnknownRecord},
      {"BinaryArray", patched(pal, kClassRecordAt, {0x07}), Fault::UnsupportedRecord},
      {"BinaryObjectString", patched(pal, kPaletteSecondArrayAt, {0x06}), Fault::UnsupportedRecord},
      {"a reference outside any object", patched(pal, kClassRecordAt, {0x09}), Fault::Malformed},
      {"an array where a member's value belongs", patched(pal, kPaletteFirstReferenceAt, {0x0f}),
       Fault::Malformed},
      {"a run of nulls for a member", patched(pal, kPaletteFirstReferenceAt, {0x0d}),
       Fault::Malformed},
      {"a String member", patched(pal, kPaletteTypesAt, {0x01}), Fault::UnsupportedType},
      {"an undefined member type", patched(pal, kPaletteTypesAt, {0x63}), Fault::UnsupportedType},
      {"an Int32 array member", patched(pal, kPaletteInfosAt, {0x08}), Fault::UnsupportedType},
      {"an array of Int32", patched(pal, kPaletteFirstArrayAt + 9, {0x08}), Fault::UnsupportedType},
      {"a boxed Double", patched(opt, kOptionsBooleanAt + 1, {0x06}), Fault::UnsupportedType},
      {"a Boolean of 2", patched(opt, kOptionsBooleanAt + 2, {0x02}), Fault::Malformed},
      {"a huge member count", patched32(pal, kPaletteMemberCountAt, 0x7fffffff),
       Fault::CountTooLarge},
      {"a huge float array", patched32(pal, kPaletteFirstArrayAt + 5, 0x7fffffff),
       Fault::CountTooLarge},
      {"a huge object array", patched32(opt, kOptionsArrayAt + 5, 0x7fffffff),
       Fault::CountTooLarge},
      {"a huge string", patched(pal, kLibraryNameAt, {0xff, 0xff, 0xff, 0x7f}),
       Fault::CountTooLarge},
      {"a negative member count", patched32(pal, kPaletteMemberCountAt, -1), Fault::Malformed},
      {"a negative array length", patched32(pal, kPaletteFirstArrayAt + 5, -1), Fault::Malformed},
      {"a negative object array length", patched32(opt, kOptionsArrayAt + 5, -2), Fault::Malformed},
      {"a length prefix of 6 bytes",
       patched(pal, kLibraryNameAt, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), Fault::BadString},
      {"a length over 2^31 - 1", patched(pal, kLibraryNameAt, {0x80, 0x80, 0x80, 0x80, 0x08}),
       Fault::BadString},
      {"a class name that is not UTF-8", patched(pal, kClassRecordAt + 6, {0xc0}),
       Fault::BadString},
      {"more nulls than elements left", patched(opt, kOptionsArrayAt + 9, {0x0d, 3}),
       Fault::Malformed},
      {"no nulls in a run", patched(opt, kOptionsArrayAt + 9, {0x0d, 0}), Fault::Malformed},
      {"a dangling reference", patched32(pal, kPaletteFirstReferenceAt + 1, 99),
       Fault::DanglingReference},
      {"an undefined library", patched32(pal, kPaletteLibraryIdAt, 7), Fault::DanglingReference},
      {"an absent root", patched32(pal, 1, 42), Fault::DanglingReference},
      {"a root that is an array", patched32(pal, 1, 3), Fault::RootNotClass},
      {"an object id twice", patched32(pal, kPaletteSecondArrayAt + 1, 3), Fault::Malformed},
      {"a member that refers to the root", patched32(opt, kOptionsArrayAt - 4, 1),
       Fault::ReferenceCycle},
      {"an array that contains itself", selfContaining, Fault::ReferenceCycle},
      {"an array that contains the root", containingRoot, Fault::ReferenceCycle},
      {"a shared array copied past the limit", shared, Fault::CountTooLarge},
      {"nulls past the limit", manyNulls, Fault::CountTooLarge},
      {"objects nested too deep", nrbf::write(options(std::move(tooDeep))), Fault::TooDeep},
      {"an object array for float[]", declaredFloats, Fault::WrongType},
  };
  // A damaged stream that is read without an error gives no value here, which differs from every
  // fault and so fails.
  for (const Case& c : cases) EXPECT_EQ(faultOf(c.bytes), c.fault) << c.what;
}

// .NET's reader takes one graph from a stream and leaves what follows: so do we.
TEST(NrbfReader, ReadsTheFirstGraphAndLeavesWhatFollowsItsEnd) {
  for (const char* name : {"palette-3-colours.pl", "options-0.5-english.opt"}) {
    Bytes file = fixture(name);
    const Class alone = nrbf::read(file);
    // A lone end record, bytes that form no whole record, and a complete second graph, none of
    // which may affect the first.
    for (const Bytes& after : {Bytes{0x0b}, Bytes{0, 0, 0}, file}) {
      EXPECT_EQ(nrbf::read(joined({file, after})), alone) << name << ", " << after.size();
    }
  }
}

TEST(NrbfDamage, ClassWithIdMustFollowTheClassWhoseMembersItTakes) {
  // Name, library and members are the same in both, which makes the writer use ClassWithId for the
  // second.
  Bytes file = nrbf::write(options({Value(Class{"Palitra", kAppCore, {floats("R", {1})}}),
                                    Value(Class{"Palitra", kAppCore, {floats("R", {2})}})}));
  // The ClassWithId record of object 5 names object 4, the first Palitra; make it name object 3.
  Bytes record = hex("01 05000000 04000000");
  auto at = std::search(file.begin(), file.end(), record.begin(), record.end());
  // Without this, a record that is not found would have the patch write past the end of the file.
  ASSERT_NE(at, file.end());
  // The record type and the 4-byte object id come first, so the id of the class to copy from is 5
  // bytes in. Object 3 does exist, but it is the array and has no member declarations to lend.
  std::size_t metadataAt = static_cast<std::size_t>(at - file.begin()) + 5;
  EXPECT_EQ(faultOf(patched32(file, metadataAt, 3)), Fault::DanglingReference);
}

}  // namespace
