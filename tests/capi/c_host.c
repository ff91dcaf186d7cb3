/* A host written in C: proves that the C interface compiles as C and drives a whole run. */
#include "capi/c_host.h"

#include <stdio.h>
#include <string.h>

#include "slv837i/slv837i.h"

static void CountBox(const char* text, void* user_data) {
  (void)text;
  ++*(int*)user_data;
}

int RunCHost(const char* folder, char* transcript, size_t size) {
  slv837i_format* format = slv837i_create();
  if (format == NULL) return -1;
  int boxes = 0;
  slv837i_set_message_box(format, CountBox, &boxes);
  if (!slv837i_fix_clock(format, 2026, 12, 1, 9, 30, 0)) return -2;
  if (slv837i_fix_clock(format, 2026, 2, 30, 9, 30, 0)) return -3;

  size_t used = 0;
  used += snprintf(transcript + used, size - used, "BCM-1 %d\n", slv837i_here_is_a_message(format, "BCM-1", ""));
  for (int i = 1;; ++i) {
    const char* message = slv837i_get_a_message(format, i);
    used += snprintf(transcript + used, size - used, "%s\n", message);
    if (strcmp(message, "END") == 0) break;
  }
  slv837i_here_is_a_message(format, "1", folder);
  slv837i_here_is_a_message(format, "2", "C.837");
  used += snprintf(transcript + used, size - used, "REC %d\n",
                   slv837i_format_record(format, "A//B//C//7//E//F//G//H//I//J//1050", "1050//X"));
  used += snprintf(transcript + used, size - used, "%s\n", slv837i_get_a_message(format, 2));
  used += snprintf(transcript + used, size - used, "REC %d\n", slv837i_format_record(format, "A//B", NULL));
  used += snprintf(transcript + used, size - used, "ERR %s\n", slv837i_error_msg(format));
  slv837i_set_error_msg(format, "cleared");
  used += snprintf(transcript + used, size - used, "ERR %s\n", slv837i_error_msg(format));
  used += snprintf(transcript + used, size - used, "EOF %d\n", slv837i_process_end_of_file(format));
  used += snprintf(transcript + used, size - used, "DONE %d\n", slv837i_process_formatted_records(format));
  used += snprintf(transcript + used, size - used, "VERSION %s BOXES %d\n", slv837i_version(), boxes);
  slv837i_destroy(format);

  /* A missing object is answered, never dereferenced. */
  used += snprintf(transcript + used, size - used, "NULL %d %d %d %d %s\n",
                   slv837i_here_is_a_message(NULL, "VER", ""), slv837i_format_record(NULL, "", ""),
                   slv837i_process_end_of_file(NULL), slv837i_process_formatted_records(NULL),
                   slv837i_get_a_message(NULL, 1));
  return (int)used;
}
