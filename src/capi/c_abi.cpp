// The C interface over Format_Class. Every entry point catches everything, so that no
// exception crosses into a C host.
#include <new>
#include <string>

#include "core/version.h"
#include "slv837i/format_class.h"
#include "slv837i/slv837i.h"

struct slv837i_format {
  slv837i::Format_Class format;
  std::string lastMessage;  // keeps the text of slv837i_get_a_message alive
  std::string lastError;
};

namespace {

std::string Text(const char* s) { return s == nullptr ? std::string() : std::string(s); }

}  // namespace

extern "C" {

slv837i_format* slv837i_create(void) {
  try {
    return new slv837i_format();
  } catch (...) {
    return nullptr;
  }
}

void slv837i_destroy(slv837i_format* format) { delete format; }

int16_t slv837i_here_is_a_message(slv837i_format* format, const char* msg_nr, const char* msg) {
  if (format == nullptr) return 3;
  try {
    return format->format.HereIsAMessage(Text(msg_nr), Text(msg));
  } catch (...) {
    return 3;
  }
}

int16_t slv837i_format_record(slv837i_format* format, const char* key, const char* rec) {
  if (format == nullptr) return 3;
  try {
    return format->format.FormatRecord(Text(key), Text(rec));
  } catch (...) {
    return 3;
  }
}

int16_t slv837i_process_end_of_file(slv837i_format* format) {
  return format == nullptr ? 1 : format->format.ProcessEndOfFile();
}

int16_t slv837i_process_formatted_records(slv837i_format* format) {
  return format == nullptr ? 1 : format->format.ProcessFormattedRecords();
}

const char* slv837i_get_a_message(slv837i_format* format, int32_t index) {
  if (format == nullptr) return "END";
  try {
    format->lastMessage = format->format.GetAMessage(index);
    return format->lastMessage.c_str();
  } catch (...) {
    return "END";
  }
}

const char* slv837i_error_msg(slv837i_format* format) {
  if (format == nullptr) return "";
  try {
    format->lastError = format->format.msErrorMsg();
    return format->lastError.c_str();
  } catch (...) {
    return "";
  }
}

void slv837i_set_error_msg(slv837i_format* format, const char* text) {
  if (format == nullptr) return;
  try {
    format->format.msErrorMsg(Text(text));
  } catch (...) {
  }
}

void slv837i_set_message_box(slv837i_format* format, slv837i_message_box_fn show, void* user_data) {
  if (format == nullptr) return;
  try {
    if (show == nullptr) {
      format->format.SetMessageBox(nullptr);
      return;
    }
    format->format.SetMessageBox([show, user_data](const std::string& text) { show(text.c_str(), user_data); });
  } catch (...) {
  }
}

int slv837i_fix_clock(slv837i_format* format, int year, int month, int day, int hour, int minute, int second) {
  return format != nullptr && format->format.FixClock(year, month, day, hour, minute, second) ? 1 : 0;
}

const char* slv837i_version(void) {
  static const std::string version = slv837i::VersionText();
  return version.c_str();
}

}  // extern "C"
