/*
 * Checks our NRBF reader and writer against Mono's BinaryFormatter in both directions, over the
 * one set of graphs that graphs() builds. In one direction the peer prints what it read from our
 * files, and describe() gives the text that this must equal. In the other the peer writes the
 * files, and each must read as our graph and match our bytes for it. The fixture compiles the peer
 * once for the suite, and a test body runs only after that worked.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf.h"
#include "tests/support/temp_dir.h"

// Our files read by .NET's BinaryFormatter (Mono's), and its files read and written back by us,
// byte for byte. Peer.cs is the other side; both build the same graphs.
namespace {

namespace fs = std::filesystem;
namespace nrbf = engine::nrbf;
using nrbf::Class;
using nrbf::Member;
using nrbf::MemberType;
using nrbf::Value;
using Bytes = std::vector<std::uint8_t>;

// The library name in the files we write; the peer's files must carry another.
const std::string kOurs = "blockpaint, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

Value floats(std::vector<float> values) { return Value(std::move(values)); }

Class colours(const std::string& library, Value r, Value g, Value b, Value a) {
  return {"Palitra",
          library,
          {{"R", MemberType::SingleArray, std::move(r)},
           {"G", MemberType::SingleArray, std::move(g)},
           {"B", MemberType::SingleArray, std::move(b)},
           {"A", MemberType::SingleArray, std::move(a)}}};
}

Class options(const std::string& library, std::vector<Value> values) {
  return {"Program.Option.FileOption",
          library,
          {{"Options", MemberType::ObjectArray, Value(std::move(values))}}};
}

// A FileOption whose array was never made.
Class noOptions(const std::string& library) {
  // An empty list still makes an array of length 0, which is a different value from null, so the
  // member is overwritten afterwards.
  Class none = options(library, {});
  none.members[0].value = Value();
  return none;
}

// The graphs of Peer.cs's Graphs(), in the same order, with every class in `library`.
std::vector<std::pair<std::string, Class>> graphs(const std::string& library) {
  // The nulls come in runs of 1, 2, 300 and 255 because NRBF has three records for them: one for a
  // single null, one with a count in a byte and one with a 32-bit count. 255 is the most the byte
  // holds, so changing these lengths can lose that boundary.
  std::vector<Value> mixed(5);
  mixed[1] = Value(colours(library, floats({0.5f}), Value(), Value(), Value()));
  mixed[4] = Value(colours(library, Value(), floats({1}), Value(), Value()));
  mixed.resize(mixed.size() + 300);
  mixed.emplace_back(true);
  mixed.resize(mixed.size() + 255);
  mixed.emplace_back(std::vector<float>{2});
  mixed.emplace_back(std::vector<Value>{Value(false), Value(), floats({3})});
  mixed.emplace_back(0.125f);
  return {
      {"palette.pl", colours(library, floats({1, 0, 0.1f}), floats({0, 1, 0.25f}),
                             floats({0, 0, 1}), floats({1, 1, 0.75f}))},
      {"palette-empty.pl", colours(library, floats({}), floats({}), floats({}), floats({}))},
      {"options.opt", options(library, {Value(0.8f), Value(true)})},
      {"options-empty.opt", options(library, {})},
      {"options-none.opt", noOptions(library)},
      {"mixed.opt", options(library, std::move(mixed))},
  };
}

// Prints the exact bit pattern, so 1.0f gives 3f800000 and no rounding can hide a difference; 8
// digits and the terminator fill the 9 chars.
std::string bits(float value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

template <class T, class F>
std::string listed(const std::vector<T>& items, F describeItem) {
  std::string out;
  for (const T& item : items) {
    if (!out.empty()) out += ',';
    out += describeItem(item);
  }
  return out;
}

// The line that Peer.cs prints for the same graph.
std::string describe(const Value& value) {
  // Nested values recurse through listed(); the options.opt graph, for example, gives
  // Program.Option.FileOption{Options=object[Single:3f4ccccd,Boolean:true]}.
  switch (value.kind()) {
    case Value::Kind::Null:
      return "null";
    case Value::Kind::Single:
      return "Single:" + bits(value.single());
    case Value::Kind::Boolean:
      return value.boolean() ? "Boolean:true" : "Boolean:false";
    case Value::Kind::FloatArray:
      return "float[" + listed(value.floatArray(), bits) + "]";
    case Value::Kind::ObjectArray:
      return "object[" + listed(value.objectArray(), describe) + "]";
    case Value::Kind::Object: {
      const Class& object = value.object();
      return object.name + "{" +
             listed(object.members,
                    [](const Member& m) { return m.name + "=" + describe(m.value); }) +
             "}";
    }
  }
  return "?";
}

Bytes load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void save(const fs::path& path, const Bytes& bytes) {
  // The temporary stream closes at the end of this statement, before the peer is started on the
  // file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::string quoted(const fs::path& path) { return std::string("'") + path.string() + "'"; }

class MonoPeer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Leaving early keeps peerDir_ null, which SetUp takes to mean that the tools are missing.
    if (std::system("command -v mcs >/dev/null && command -v mono >/dev/null") != 0) return;
    peerDir_ = new TempDir();
    std::string compile = "mcs -nologo -out:" + quoted(peer()) + " " + quoted(NRBF_PEER_SOURCE) +
                          " >" + quoted(peerDir_->path() / "mcs.log") + " 2>&1";
    compiled_ = std::system(compile.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    delete peerDir_;
    peerDir_ = nullptr;
  }

  void SetUp() override {
    if (!peerDir_) GTEST_SKIP() << "mcs and mono are not installed (mono-mcs, mono-runtime)";
    ASSERT_TRUE(compiled_) << "mcs failed; see " << peerDir_->path() / "mcs.log";
  }

  // Runs the peer; its standard output, or a failure with its standard error.
  static std::string runPeer(const std::string& arguments) {
    fs::path out = peerDir_->path() / "out.txt";
    fs::path err = peerDir_->path() / "err.txt";
    std::string command =
        "mono " + quoted(peer()) + " " + arguments + " >" + quoted(out) + " 2>" + quoted(err);
    int status = std::system(command.c_str());
    // On failure the text returned is the error output, and EXPECT_EQ lets the caller go on, so
    // its own comparison may fail too.
    Bytes text = status == 0 ? load(out) : load(err);
    EXPECT_EQ(status, 0) << std::string(text.begin(), text.end());
    return {text.begin(), text.end()};
  }

  static fs::path peer() { return peerDir_->path() / "Peer.exe"; }

  TempDir files;

 private:
  static inline TempDir* peerDir_ = nullptr;
  static inline bool compiled_ = false;
};

TEST_F(MonoPeer, BinaryFormatterReadsOurFiles) {
  std::string arguments = "read";
  std::string expected;
  // Arguments and expected lines grow in the same order, since the peer's whole output is compared
  // at once.
  for (const auto& [name, graph] : graphs(kOurs)) {
    save(files.path() / name, nrbf::write(graph));
    arguments += ' ';
    arguments += quoted(files.path() / name);
    expected += describe(Value(graph)) + "\n";
  }
  EXPECT_EQ(runPeer(arguments), expected);
}

TEST_F(MonoPeer, WeReadBinaryFormatterFilesAndWriteThemByteForByte) {
  runPeer("write " + quoted(files.path()));
  Class first = nrbf::read(load(files.path() / "palette.pl"));
  ASSERT_NE(first.library, kOurs);
  // The library name is written into the file, so our bytes can equal the peer's only when the
  // graphs are built with the name its files carry.
  for (const auto& [name, graph] : graphs(first.library)) {
    Bytes theirs = load(files.path() / name);
    EXPECT_EQ(nrbf::read(theirs), graph) << name;
    EXPECT_EQ(nrbf::write(graph), theirs) << name;
  }
}

}  // namespace
