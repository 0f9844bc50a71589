#pragma once
// Short random identifiers (audio channel ids, play keys...).
//
// Randomness comes from the current World's seeded generator, so a run is reproducible; "now" is
// the World's simulated local clock. Without a World a fixed-seed generator of the process serves.
#include <string>

namespace Framework {

class FriendlyGUID {
public:
    // A uniform integer from 0 to 2147483646 in lower-case hexadecimal without leading zeros
    // (one to eight digits).
    static std::string NewId_FromRandomInt();
    static std::string NewId_FromRandomLong();
    // Two NewId_FromRandomLong texts joined.
    static std::string NewId_FromRandomDoubleLong();
    // The local time's tick count (100 ns units since 0001-01-01 00:00) in lower-case hexadecimal.
    static std::string NewId_FromTicks();
    // A random (version 4) identifier: 36 characters, hyphenated, lower-case hexadecimal.
    static std::string NewId_FromGuid();
    // The identifier's 16 bytes in Base64 with '/' -> '_' and '+' -> '-', cut to 15 characters.
    static std::string NewId_FromGuidBase64();
    // The identifier as 32 hexadecimal digits, cut to 15 characters.
    static std::string NewId_FromGuidShorted();
};

}  // namespace Framework
