/* The claim formatter's C interface: create a run, drive it with the five calls of the host
 * protocol, read its messages, and destroy it. Plain C types only; strings are NUL-terminated
 * byte strings. No call ever fails by unwinding: errors come back as statuses and messages. */
#ifndef SLV837I_SLV837I_H
#define SLV837I_SLV837I_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct slv837i_format slv837i_format;

/* Shows the text of a modal OK-only message box; returns when the user has pressed OK. */
typedef void (*slv837i_message_box_fn)(const char* text, void* user_data);

/* A new Format_Class for one billing run; NULL when memory is exhausted. */
slv837i_format* slv837i_create(void);
void slv837i_destroy(slv837i_format* format);

int16_t slv837i_here_is_a_message(slv837i_format* format, const char* msg_nr, const char* msg);
int16_t slv837i_format_record(slv837i_format* format, const char* key, const char* rec);
int16_t slv837i_process_end_of_file(slv837i_format* format);
int16_t slv837i_process_formatted_records(slv837i_format* format);

/* Message lIndex of the last call ("END" past the last one). The text stays valid until the
 * next call on the same object. */
const char* slv837i_get_a_message(slv837i_format* format, int32_t index);

/* msErrorMsg: the text of the last error caught by a public call; valid until the next call. */
const char* slv837i_error_msg(slv837i_format* format);
void slv837i_set_error_msg(slv837i_format* format, const char* text);

/* Routes message boxes to show (NULL restores the default: standard error). */
void slv837i_set_message_box(slv837i_format* format, slv837i_message_box_fn show, void* user_data);

/* Fixes the run's clock at this local date and time, for reproducible runs. Returns 1, or 0
 * (and nothing changed) when the values are no valid date and time. */
int slv837i_fix_clock(slv837i_format* format, int year, int month, int day, int hour, int minute,
                       int second);

/* The component version, such as "2408.28.3". */
const char* slv837i_version(void);

#ifdef __cplusplus
}
#endif

#endif
