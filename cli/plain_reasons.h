// The plain reason the command line adds after a formatter message whose text alone does not say
// what to do (the message text itself stays as the formatter gives it): for a file that cannot be
// created, which file and what the system says about its folder.
#pragma once

#include <string>
#include <string_view>

namespace slv837i::cli {

// "" when the message says enough; otherwise the reason, such as "cannot create
// /data/out/CLAIMS.837: Permission denied".
std::string PlainReason(std::string_view message, const std::string& outDir, const std::string& fileName,
                        std::string_view logName);

}  // namespace slv837i::cli
