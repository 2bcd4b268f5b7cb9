/*
 * Turns a span of bytes into a Class tree, or throws an Error that carries a Fault and a message.
 * Cursor takes bytes from the front of the span and checks the bounds; Reader stores each object
 * under its id, with one Layout shared by the objects of a class. The order in run() matters:
 * header, records up to MessageEnd, a check that stored references have targets, then resolution
 * from the root id. Following references has to wait for the last record, because a reference may
 * name an object defined further on. A Reader serves one run, since that run fills its tables and
 * spends its budget of values.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/serialization/nrbf.h"
#include "engine/serialization/nrbf_format.h"

// Reading happens in two passes: the records into a table of objects by id, whose values are
// still references; then the tree from the root, following references. Every length and type is
// checked against the bytes that remain before anything is allocated for it.
namespace engine::nrbf {

namespace {

using format::Record;

// Reads forward through a span it does not own, so the bytes must outlive it. at_ never passes the
// end, which keeps the subtraction in remaining() from wrapping round.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return at_; }
  std::size_t remaining() const { return bytes_.size() - at_; }

  // The caller passes the offset because a check on a value runs after at_ has moved past it, and
  // the message should name the byte where the value began.
  [[noreturn]] void failAt(std::size_t offset, Fault fault, const std::string& message) const {
    throw Error(fault, "NRBF data, byte " + std::to_string(offset) + ": " + message);
  }

  std::uint8_t byte(const char* what) {
    need(1, what);
    return bytes_[at_++];
  }

  std::int32_t int32(const char* what) {
    need(4, what);
    // Low byte first, whatever the machine's own order: 2C 01 00 00 gives 300, and FF four times
    // gives -1. The shifts work on unsigned values so that the top byte cannot run into a sign
    // bit.
    std::uint32_t bits = std::uint32_t{bytes_[at_]} | std::uint32_t{bytes_[at_ + 1]} << 8 |
                         std::uint32_t{bytes_[at_ + 2]} << 16 |
                         std::uint32_t{bytes_[at_ + 3]} << 24;
    at_ += 4;
    return static_cast<std::int32_t>(bits);
  }

  // memcpy rather than std::bit_cast, which the browser build's C++ library lacks.
  float single(const char* what) {
    // int32 has already settled the byte order, so the bit pattern is copied as it is: 00 00 80 3F
    // becomes 0x3F800000, which is 1.0.
    std::int32_t bits = int32(what);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  bool boolean(const char* what) {
    std::size_t start = at_;
    std::uint8_t value = byte(what);
    if (value > 1) failAt(start, Fault::Malformed, std::string(what) + " is not 0 or 1");
    return value == 1;
  }

  // A length or count, which must not be negative.
  std::int32_t count(const char* what) {
    // Taken before the read so that the message points at the count itself. Callers rely on the
    // result not being negative when they cast it to std::size_t.
    std::size_t start = at_;
    std::int32_t value = int32(what);
    if (value < 0) failAt(start, Fault::Malformed, std::string(what) + " is negative");
    return value;
  }

  // Refuses a count read at `start` whose items, `bytesEach` long at least, could not fit.
  void requireRoom(std::size_t start, std::int32_t count, std::size_t bytesEach,
                   std::string_view what) {
    // Dividing what remains avoids the overflow that multiplying the count could cause. With 10
    // bytes left and 4 bytes each, 10 / 4 = 2, so a count of 2 passes and 3 is refused. The count
    // must not be negative here, nor bytesEach 0.
    if (static_cast<std::size_t>(count) > remaining() / bytesEach) {
      failAt(start, Fault::CountTooLarge,
             std::string(what) + " (" + std::to_string(count) + ") is beyond the " +
                 std::to_string(remaining()) + " bytes that remain");
    }
  }

  // A length prefix of 7 bits a byte, low bits first, in at most 5 bytes; then UTF-8.
  std::string string(const char* what) {
    std::size_t start = at_;
    std::uint32_t length = 0;
    // Each byte adds 7 bits above the earlier ones, and a clear high bit ends the prefix. AC 02
    // gives 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int shift = 0;; shift += 7) {
      // The five bytes allowed use shifts 0, 7, 14, 21 and 28, so reaching 35 means that the fifth
      // still announced another.
      if (shift == 35) {
        failAt(start, Fault::BadString, std::string(what) + ": length prefix over 5 bytes");
      }
      std::uint8_t part = byte(what);
      // The fifth byte supplies bits 28 and up, of which three fit below the sign bit of an
      // int32_t. This keeps the cast passed to requireRoom from turning negative.
      if (shift == 28 && (part & 0x7F) > 0x07) {
        failAt(start, Fault::BadString, std::string(what) + ": length over 2^31 - 1");
      }
      length |= std::uint32_t{part & 0x7Fu} << shift;
      if ((part & 0x80) == 0) break;
    }
    // Has to precede the construction of the string, which allocates and reads the whole length at
    // once.
    requireRoom(start, static_cast<std::int32_t>(length), 1, "the length of " + std::string(what));
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    if (!format::isUtf8(text)) failAt(start, Fault::BadString, std::string(what) + " is not UTF-8");
    at_ += length;
    return text;
  }

 private:
  // Must come before bytes_ is indexed, because a span's operator[] does not have to check its
  // index.
  void need(std::size_t size, const char* what) {
    if (remaining() < size) {
      failAt(at_, Fault::Truncated, "the data ends inside " + std::string(what));
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// A value as recorded: a reference not yet followed, or a run of nulls not yet expanded.
struct Ref {
  // Not checked when it is read, as the object may be defined further on; checkReferences looks it
  // up once the records are in.
  std::int32_t id;
};
// A run stays a single entry however long it is, so memory for its elements is taken only if the
// array is resolved.
struct Nulls {
  std::int32_t count;
};
using Raw = std::variant<Nulls, float, bool, Ref>;

// A class's name, library and member declarations, shared by its objects.
struct Layout {
  std::string name;
  std::string library;
  // Runs parallel to memberTypes and to the members of a RawClass: index i means the same member
  // in all three.
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
};

struct RawClass {
  // An index into Reader::layouts_ and not a pointer, because that vector may move its elements as
  // it grows.
  std::size_t layout;
  std::vector<Raw> members;
};
struct RawObjectArray {
  // Can have fewer entries than the array has elements: one value and a run of four nulls make two
  // entries for five elements.
  std::vector<Raw> elements;
};
using RawObject = std::variant<RawClass, std::vector<float>, RawObjectArray>;

std::string objectName(std::int32_t id) { return "object " + std::to_string(id); }

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  Class run() {
    readHeader();
    // Each call consumes at least the record type, so the loop ends at MessageEnd or with an
    // Error. Data that stops without a MessageEnd fails as Truncated on the next record type.
    while (readTopLevelRecord()) {
    }
    // What follows MessageEnd is not this graph's: .NET's reader stops there as well.
    checkReferences();
    return resolveRoot();
  }

 private:
  void readHeader() {
    std::size_t start = in_.offset();
    if (in_.byte("the header") != static_cast<std::uint8_t>(Record::SerializationHeader)) {
      in_.failAt(start, Fault::Malformed, "the data does not begin with a SerializationHeader");
    }
    rootId_ = in_.int32("the root id");
    // Read only to step over it; nothing here depends on its value.
    in_.int32("the header id");
    std::size_t versionStart = in_.offset();
    std::int32_t major = in_.int32("the major version");
    std::int32_t minor = in_.int32("the minor version");
    if (major != format::kMajorVersion || minor != format::kMinorVersion) {
      in_.failAt(
          versionStart, Fault::Malformed,
          "format version " + std::to_string(major) + "." + std::to_string(minor) + ", not 1.0");
    }
  }

  // Returns false after MessageEnd.
  bool readTopLevelRecord() {
    std::size_t start = in_.offset();
    std::uint8_t code = in_.byte("a record type");
    switch (static_cast<Record>(code)) {
      case Record::MessageEnd:
        return false;
      case Record::BinaryLibrary:
        readLibrary();
        return true;
      case Record::ClassWithMembersAndTypes:
        readClassWithMembersAndTypes();
        return true;
      case Record::ClassWithId:
        readClassWithId();
        return true;
      case Record::ArraySinglePrimitive:
        readFloatArray();
        return true;
      case Record::ArraySingleObject:
        readObjectArray();
        return true;
      // Value records such as MemberReference and ObjectNull end up here too, since they belong
      // inside a class or an array, where readValue takes them.
      default:
        refuse(start, code, "outside any object");
    }
  }

  // Sorts a misfit into three faults. A code without a name is UnknownRecord, a record handled
  // elsewhere in this class is Malformed in this place, and a named record with no handling is
  // UnsupportedRecord.
  [[noreturn]] void refuse(std::size_t start, std::uint8_t code, const char* where) const {
    std::optional<std::string> name = format::recordName(code);
    if (!name) {
      in_.failAt(start, Fault::UnknownRecord,
                 "record type " + std::to_string(code) + " is undefined");
    }
    if (understood(code)) in_.failAt(start, Fault::Malformed, "record " + *name + " " + where);
    in_.failAt(start, Fault::UnsupportedRecord,
               "record " + *name + ", which palette and options files never hold");
  }

  // Has to list every record that a read method here accepts. One left out would be reported as
  // unsupported when it merely stands in the wrong place.
  static bool understood(std::uint8_t code) {
    switch (static_cast<Record>(code)) {
      case Record::SerializationHeader:
      case Record::ClassWithId:
      case Record::ClassWithMembersAndTypes:
      case Record::MemberPrimitiveTyped:
      case Record::MemberReference:
      case Record::ObjectNull:
      case Record::MessageEnd:
      case Record::BinaryLibrary:
      case Record::ObjectNullMultiple256:
      case Record::ObjectNullMultiple:
      case Record::ArraySinglePrimitive:
      case Record::ArraySingleObject:
        return true;
      default:
        return false;
    }
  }

  void readLibrary() {
    std::size_t start = in_.offset();
    std::int32_t id = in_.int32("a library id");
    std::string name = in_.string("a library name");
    // emplace leaves an existing entry alone and says so, which makes one call both store the name
    // and find a duplicate. Libraries have their own table, so a library and an object with equal
    // ids do not clash here.
    if (!libraries_.emplace(id, std::move(name)).second) {
      in_.failAt(start, Fault::Malformed, "library " + std::to_string(id) + " is defined twice");
    }
  }

  // Checks that the id is free but does not claim it: the object enters objects_ once its body has
  // been read in full.
  std::int32_t readNewObjectId() {
    std::size_t start = in_.offset();
    std::int32_t id = in_.int32("an object id");
    if (objects_.contains(id)) {
      in_.failAt(start, Fault::Malformed, objectName(id) + " is defined twice");
    }
    return id;
  }

  void readClassWithMembersAndTypes() {
    std::int32_t id = readNewObjectId();
    Layout layout;
    layout.name = in_.string("a class name");
    std::size_t countStart = in_.offset();
    std::int32_t count = in_.count("a member count");
    // Each member takes at least a name's length prefix and a type byte.
    in_.requireRoom(countStart, count, 2, "the member count");
    for (std::int32_t i = 0; i < count; ++i) {
      layout.memberNames.push_back(in_.string("a member name"));
    }
    readMemberTypes(layout);
    std::size_t libraryStart = in_.offset();
    std::int32_t libraryId = in_.int32("a library id");
    auto library = libraries_.find(libraryId);
    if (library == libraries_.end()) {
      in_.failAt(libraryStart, Fault::DanglingReference,
                 "class " + layout.name + " names library " + std::to_string(libraryId) +
                     ", which no BinaryLibrary record before it defines");
    }
    layout.library = library->second;
    // Stored before the members are read, because readClassMembers finds their types through the
    // index of this entry.
    layouts_.push_back(std::move(layout));
    layoutOfObject_.emplace(id, layouts_.size() - 1);
    readClassMembers(id, layouts_.size() - 1);
  }

  // The binary types of all members, then the additional info of those that take one.
  void readMemberTypes(Layout& layout) {
    // The type bytes of all members lie together, so the one for member i is at typesStart + i.
    // The additional info comes after them and needs its own offset, infoStart.
    std::size_t typesStart = in_.offset();
    std::vector<std::uint8_t> binaryTypes;
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
      binaryTypes.push_back(in_.byte("a member type"));
    }
    for (std::size_t i = 0; i < binaryTypes.size(); ++i) {
      std::size_t infoStart = in_.offset();
      bool takesPrimitive = format::takesPrimitive(binaryTypes[i]);
      // A type that takes no primitive has no byte here, and reading one would shift every field
      // after it.
      std::uint8_t primitive = takesPrimitive ? in_.byte("a member's primitive type") : 0;
      std::optional<MemberType> type = format::memberTypeOf(binaryTypes[i], primitive);
      if (!type) {
        std::string declared = format::binaryTypeName(binaryTypes[i]);
        if (takesPrimitive) declared += " of " + format::primitiveName(primitive);
        in_.failAt(takesPrimitive ? infoStart : typesStart + i, Fault::UnsupportedType,
                   "member '" + layout.memberNames[i] + "' of class " + layout.name + " is a " +
                       declared + ", which palette and options files never hold");
      }
      layout.memberTypes.push_back(*type);
    }
  }

  void readClassWithId() {
    std::int32_t id = readNewObjectId();
    std::size_t start = in_.offset();
    std::int32_t metadataId = in_.int32("a metadata id");
    // This table holds only ids from ClassWithMembersAndTypes records. An object that itself came
    // from a ClassWithId record is not accepted as the source of a layout.
    auto layout = layoutOfObject_.find(metadataId);
    if (layout == layoutOfObject_.end()) {
      in_.failAt(start, Fault::DanglingReference,
                 "a ClassWithId record takes the members of " + objectName(metadataId) +
                     ", which no class record before it defines");
    }
    readClassMembers(id, layout->second);
  }

  void readClassMembers(std::int32_t id, std::size_t layoutIndex) {
    RawClass object{layoutIndex, {}};
    // Single and Boolean members lie bare in the data, as the layout already gives their type; the
    // others come as value records. Nothing in the loop may add to layouts_, since that could move
    // the vector being walked.
    for (MemberType type : layouts_[layoutIndex].memberTypes) {
      switch (type) {
        case MemberType::Single:
          object.members.emplace_back(in_.single("a Single"));
          break;
        case MemberType::Boolean:
          object.members.emplace_back(in_.boolean("a Boolean"));
          break;
        default:
          // With 0 slots both null-run records are refused, so each member yields exactly one
          // entry and the indexes stay in step with the layout.
          object.members.push_back(readValue(0));
      }
    }
    objects_.emplace(id, std::move(object));
  }

  void readFloatArray() {
    std::int32_t id = readNewObjectId();
    std::size_t lengthStart = in_.offset();
    std::int32_t length = in_.count("an array length");
    std::size_t typeStart = in_.offset();
    std::uint8_t primitive = in_.byte("an array's primitive type");
    if (primitive != static_cast<std::uint8_t>(format::Primitive::Single)) {
      in_.failAt(typeStart, Fault::UnsupportedType,
                 "an array of " + format::primitiveName(primitive) +
                     ", which palette and options files never hold");
    }
    // Measured after the type byte, so that what remains starts with the elements: a length of 3
    // needs 12 bytes here. It must stay ahead of the allocation below.
    in_.requireRoom(lengthStart, length, sizeof(float), "the array length");
    std::vector<float> values(static_cast<std::size_t>(length));
    for (float& value : values) value = in_.single("a Single");
    objects_.emplace(id, std::move(values));
  }

  void readObjectArray() {
    std::int32_t id = readNewObjectId();
    std::size_t lengthStart = in_.offset();
    std::int32_t length = in_.count("an array length");
    // Runs of nulls take a few bytes for any number of elements, so the limit is on values.
    if (static_cast<std::size_t>(length) > kMaxValues) {
      in_.failAt(lengthStart, Fault::CountTooLarge,
                 "an object array of " + std::to_string(length) +
                     " elements is beyond the limit of " + std::to_string(kMaxValues));
    }
    RawObjectArray array;
    // filled counts array elements, not entries. For a length of 5, a value, a run of 3 and a
    // value take it to 1, 4 and 5, with three entries stored. readNullRun keeps a run within what
    // is left, so it cannot pass length.
    for (std::int32_t filled = 0; filled < length;) {
      Raw element = readValue(length - filled);
      const Nulls* nulls = std::get_if<Nulls>(&element);
      filled += nulls ? nulls->count : 1;
      array.elements.push_back(element);
    }
    objects_.emplace(id, std::move(array));
  }

  // A member's or element's value record. `slotsLeft` is how many elements a run of nulls may
  // fill; 0 for a class member, where runs have no place.
  Raw readValue(std::int32_t slotsLeft) {
    std::size_t start = in_.offset();
    std::uint8_t code = in_.byte("a value's record type");
    switch (static_cast<Record>(code)) {
      case Record::ObjectNull:
        return Nulls{1};
      case Record::MemberReference:
        return Ref{in_.int32("a reference")};
      case Record::MemberPrimitiveTyped:
        return readBoxedPrimitive();
      case Record::ObjectNullMultiple256:
        // In a class member the run breaks out to refuse, which reports it as misplaced and not as
        // unsupported.
        if (slotsLeft > 0) return readNullRun(start, in_.byte("a null count"), slotsLeft);
        break;
      case Record::ObjectNullMultiple:
        if (slotsLeft > 0) return readNullRun(start, in_.int32("a null count"), slotsLeft);
        break;
      default:
        break;
    }
    refuse(start, code,
           slotsLeft > 0 ? "among an array's elements" : "where a member's value belongs");
  }

  // The type returned selects the alternative of Raw, and so the kind of Value that resolve makes
  // later.
  Raw readBoxedPrimitive() {
    std::size_t start = in_.offset();
    std::uint8_t primitive = in_.byte("a primitive type");
    switch (static_cast<format::Primitive>(primitive)) {
      case format::Primitive::Single:
        return in_.single("a Single");
      case format::Primitive::Boolean:
        return in_.boolean("a Boolean");
    }
    in_.failAt(start, Fault::UnsupportedType,
               "a boxed " + format::primitiveName(primitive) +
                   ", which palette and options files never hold");
  }

  Nulls readNullRun(std::size_t start, std::int32_t count, std::int32_t slotsLeft) {
    // A zero or negative count would keep the loop in readObjectArray from advancing, and one
    // above slotsLeft would overfill the array. With 4 elements left, 1 to 4 pass.
    if (count < 1 || count > slotsLeft) {
      in_.failAt(start, Fault::Malformed,
                 "a run of " + std::to_string(count) + " nulls where " + std::to_string(slotsLeft) +
                     " elements are left");
    }
    return Nulls{count};
  }

  // Objects that the root does not reach are not resolved, but they must not refer to nothing.
  void checkReferences() const {
    auto check = [this](const Raw& raw) {
      if (const Ref* ref = std::get_if<Ref>(&raw)) lookUp(ref->id);
    };
    // The lookups are made for their throw alone. Float arrays match neither branch because they
    // hold no references.
    for (const auto& [id, object] : objects_) {
      if (const auto* cls = std::get_if<RawClass>(&object)) {
        std::for_each(cls->members.begin(), cls->members.end(), check);
      }
      if (const auto* array = std::get_if<RawObjectArray>(&object)) {
        std::for_each(array->elements.begin(), array->elements.end(), check);
      }
    }
  }

  // Its error gives no byte offset, because a stored reference keeps only the id and not where it
  // was read.
  const RawObject& lookUp(std::int32_t id) const {
    auto found = objects_.find(id);
    if (found == objects_.end()) {
      throw Error(Fault::DanglingReference, "NRBF data: a reference to " + objectName(id) +
                                                ", which the data does not define");
    }
    return found->second;
  }

  Class resolveRoot() {
    const RawClass* root = std::get_if<RawClass>(&lookUp(rootId_));
    if (!root) {
      throw Error(Fault::RootNotClass, "NRBF data: the root object is an array, not a class");
    }
    // The root does not pass through resolveObject, which would have entered it. Without this
    // line, a member that refers back to the root would be followed round once more before the
    // cycle was noticed.
    resolving_.insert(rootId_);
    return resolveOne(*root, 0);
  }

  Value resolve(const Raw& raw, int depth) {
    if (const Ref* ref = std::get_if<Ref>(&raw)) return resolveObject(ref->id, depth + 1);
    if (const float* single = std::get_if<float>(&raw)) return Value(*single);
    if (const bool* boolean = std::get_if<bool>(&raw)) return Value(*boolean);
    // Only nulls are left. A class member never holds more than one, and arrays expand their runs
    // without coming here.
    return Value();
  }

  Value resolveObject(std::int32_t id, int depth) {
    // Bounds the recursion. The root has depth 0 and each reference adds 1, so an object exactly
    // kMaxDepth references away is still accepted.
    if (depth > kMaxDepth) {
      throw Error(Fault::TooDeep,
                  "NRBF data: objects nest deeper than " + std::to_string(kMaxDepth));
    }
    const RawObject& raw = lookUp(id);
    if (!resolving_.insert(id).second) {
      throw Error(Fault::ReferenceCycle, "NRBF data: " + objectName(id) + " contains itself");
    }
    Value value =
        std::visit([&](const auto& object) { return Value(resolveOne(object, depth)); }, raw);
    // Makes sharing possible: without it, two members that refer to the same array would be
    // reported as a cycle. A throw skips this, but the Reader is discarded then.
    resolving_.erase(id);
    return value;
  }

  // The unused depth lets the visitor in resolveObject call the three overloads in the same way.
  std::vector<float> resolveOne(const std::vector<float>& raw, int) {
    spend(raw.size());
    return raw;
  }

  Class resolveOne(const RawClass& raw, int depth) {
    const Layout& layout = layouts_[raw.layout];
    spend(raw.members.size());
    Class object{layout.name, layout.library, {}};
    for (std::size_t i = 0; i < raw.members.size(); ++i) {
      Member member{layout.memberNames[i], layout.memberTypes[i], resolve(raw.members[i], depth)};
      // Checked in this pass because the kind of value behind a reference is unknown until it has
      // been followed.
      if (!canHold(member.type, member.value)) {
        throw Error(Fault::WrongType, "NRBF data: member '" + member.name + "' of class " +
                                          layout.name + " is declared " +
                                          format::typeName(member.type) + " but holds " +
                                          member.value.describe());
      }
      object.members.push_back(std::move(member));
    }
    return object;
  }

  std::vector<Value> resolveOne(const RawObjectArray& raw, int depth) {
    std::vector<Value> elements;
    for (const Raw& element : raw.elements) {
      if (const Nulls* nulls = std::get_if<Nulls>(&element)) {
        spend(static_cast<std::size_t>(nulls->count));
        // resize appends default Values, the same as resolve returns for a null. Paying first
        // means that a run beyond the budget throws before memory is taken for it.
        elements.resize(elements.size() + static_cast<std::size_t>(nulls->count));
      } else {
        // Pays for the element itself; if it refers to an object, resolveOne charges for the
        // contents as well.
        spend(1);
        elements.push_back(resolve(element, depth));
      }
    }
    return elements;
  }

  // Counts values into the resolved tree, so that copies of shared objects cannot grow it beyond
  // the limit.
  void spend(std::size_t values) {
    // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge
    // one. An array of 1000 floats reached from three members costs 3000, and the members 3 more.
    if (values > valuesLeft_) {
      throw Error(Fault::CountTooLarge, "NRBF data: the objects hold more than " +
                                            std::to_string(kMaxValues) + " values");
    }
    valuesLeft_ -= values;
  }

  Cursor in_;
  std::int32_t rootId_ = 0;
  std::map<std::int32_t, std::string> libraries_;
  // RawClass and layoutOfObject_ keep positions in this vector, so entries must not be removed or
  // reordered.
  std::vector<Layout> layouts_;
  std::map<std::int32_t, std::size_t> layoutOfObject_;  // for ClassWithId
  std::map<std::int32_t, RawObject> objects_;
  std::set<std::int32_t> resolving_;  // the objects between the root and the one being resolved
  std::size_t valuesLeft_ = kMaxValues;
};

}  // namespace

// The span is read only during this call: names and floats are copied into the Reader's tables
// before the tree is built.
Class read(std::span<const std::uint8_t> bytes) { return Reader(bytes).run(); }

}  // namespace engine::nrbf
