/*
 * Converts the three record structs to and from their fixed-size little-endian byte images. Each
 * record's static visit table hands every field and its file offset to a lambda. put and get walk
 * std::array fields element by element and store each scalar byte by byte, so neither the host's
 * byte order nor the struct's in-memory padding affects the bytes. The first encode or decode of a
 * record type checks that its table covers the record without gaps, and a bad table throws on
 * every call. clrplayer builds the blank player record on top of a value-initialised one.
 */
#include "core/data/records.hpp"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace teecard {
namespace {

// Tells std::array fields, including arrays of Text, apart from scalars, so that byteSize, put and
// get recurse only into arrays.
template <class T> struct IsArray : std::false_type {};
template <class T, std::size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// Little-endian scalar store/load, independent of the host's byte order.
template <class T> void storeScalar(std::uint8_t* p, T value) {
    using U = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    // bit_cast gives float, double and signed fields an unsigned integer of the same width, so the
    // shifts can pick out bytes; an int16 of -2 becomes 0xFFFE and is stored as FE FF.
    U u = std::bit_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

template <class T> T loadScalar(const std::uint8_t* p) {
    using U = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    U u = 0;
    // Rebuilds the value from the lowest byte upwards: FE FF gives 0xFFFE, which bit_cast turns
    // back into -2 for an int16.
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(U(p[i]) << (8 * i));
    return std::bit_cast<T>(u);
}

// The width a field takes in the file. An array takes its count times its element's width:
// HistDates is 20 × 8 = 160, which is why the next field starts at 252 + 160 = 412.
template <class T> constexpr std::size_t byteSize() {
    if constexpr (IsArray<T>::value)
        return std::tuple_size_v<T> * byteSize<typename T::value_type>();
    else
        return sizeof(T);
}

template <class T> void put(std::uint8_t* p, const T& v) {
    if constexpr (IsArray<T>::value) {
        // The element's file width sets the stride, so nested arrays such as Text inside
        // std::array are laid out end to end.
        constexpr std::size_t step = byteSize<typename T::value_type>();
        for (std::size_t i = 0; i < v.size(); ++i) put(p + i * step, v[i]);
    } else {
        storeScalar(p, v);
    }
}

template <class T> void get(const std::uint8_t* p, T& v) {
    if constexpr (IsArray<T>::value) {
        constexpr std::size_t step = byteSize<typename T::value_type>();
        for (std::size_t i = 0; i < v.size(); ++i) get(p + i * step, v[i]);
    } else {
        v = loadScalar<T>(p);
    }
}

// The visit tables are checked once: fields follow each other without gaps
// and end exactly at the record size.
template <class Rec> bool layoutIsContiguous() {
    // A dummy record: only the offsets and field types matter here.
    Rec r{};
    std::size_t next = 0;
    bool ok = true;
    Rec::visit(r, [&](std::size_t offset, auto& field) {
        // Once one offset mismatches, ok stays false. Name ends at 27, so InPlay must be listed at
        // 27.
        ok = ok && offset == next;
        next = offset + byteSize<std::remove_cvref_t<decltype(field)>>();
    });
    // The last field must end exactly at Size: Reserved1344 at 1344 plus 2 bytes gives 1346.
    return ok && next == Rec::Size;
}

template <class Rec> void checkLayout() {
    // Static, so the table is checked once per record type; a bad table still throws on every
    // later call.
    static const bool ok = layoutIsContiguous<Rec>();
    if (!ok) throw std::logic_error("record layout table is not contiguous");
}

template <class Rec> void encodeRec(const Rec& r, std::uint8_t* out) {
    checkLayout<Rec>();
    // Because the table covers every byte, reserved areas are copied out raw and a decoded record
    // encodes back to the same bytes.
    Rec::visit(r, [&](std::size_t offset, const auto& field) { put(out + offset, field); });
}

template <class Rec> void decodeRec(const std::uint8_t* in, Rec& r) {
    checkLayout<Rec>();
    Rec::visit(r, [&](std::size_t offset, auto& field) { get(in + offset, field); });
}

}  // namespace

// The fixed-extent span makes the caller supply exactly Size bytes at compile time.
void encode(const PlayerRecord& r, std::span<std::uint8_t, PlayerRecord::Size> out) {
    encodeRec(r, out.data());
}
void encode(const CourseRecord& r, std::span<std::uint8_t, CourseRecord::Size> out) {
    encodeRec(r, out.data());
}
void encode(const SettingsRecord& r, std::span<std::uint8_t, SettingsRecord::Size> out) {
    encodeRec(r, out.data());
}
void decode(std::span<const std::uint8_t, PlayerRecord::Size> in, PlayerRecord& r) {
    decodeRec(in.data(), r);
}
void decode(std::span<const std::uint8_t, CourseRecord::Size> in, CourseRecord& r) {
    decodeRec(in.data(), r);
}
void decode(std::span<const std::uint8_t, SettingsRecord::Size> in, SettingsRecord& r) {
    decodeRec(in.data(), r);
}

void clrplayer(PlayerRecord& r) {
    // Starts from all zeros; only Name, InPlay, HistDates and Reserved1336 are then filled with
    // blanks.
    r = PlayerRecord{};
    r.Name.fill(' ');
    r.InPlay = ' ';
    for (auto& d : r.HistDates) d.fill(' ');
    r.Reserved1336.fill(' ');
}

PlayerRecord emptyPlayer() {
    PlayerRecord r;
    clrplayer(r);
    return r;
}

}  // namespace teecard
