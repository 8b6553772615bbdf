#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/server/Fields.h"

namespace nimbo {

using sandbox::Fields;

/// Bytes written out: pairs of hex digits, spaced at will. A text in single quotes stands for its 16-bit length and
/// its bytes: `hex("01 0000002A 'name'")`. Throws `std::invalid_argument` for anything else.
Fields hex(std::string_view written);

/// A request that the game sent. It compares by id and bytes, and prints as the call below that would make it.
struct Sent {
    int id = 0;
    std::string payload;

    /// The UI command string that it carries, or "".
    std::string commandLine() const;
    sandbox::FieldReader fields() const { return sandbox::FieldReader(payload); }

    bool operator==(const Sent&) const = default;
};

/// `EXPECT_THAT(takeSent(), ElementsAre(request(1234, "00 0006"), command("S:11378&4")))`.
Sent request(int id, std::string_view written = {});
Sent request(int id, const Fields& fields);
Sent command(std::string_view line);

std::ostream& operator<<(std::ostream& out, const Sent& sent);

/// The payload cut short at each length before its end. A payload that ends with a counted list is cut only by its
/// last byte, as a cut between two of the list's records leaves a shorter list that is whole.
std::vector<std::string> cutsOf(const Fields& whole, bool onlyLastByte = false);

}  // namespace nimbo
