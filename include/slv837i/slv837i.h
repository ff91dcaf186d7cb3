/* The claim formatter's C interface: create a run, drive it with the five calls of the host
 * protocol, read its messages, and destroy it. Plain C types only; strings are NUL-terminated
 * byte strings. No call ever fails by unwinding: errors come back as statuses and messages.
 *
 * Call order for one billing run (one object per run; objects are independent, so runs may
 * format side by side on different threads, but one object is used from one thread at a time):
 *   1. slv837i_create;
 *   2. slv837i_here_is_a_message with the settings: "BCM-1" (the capability strings), "1" (the
 *      output folder), "2" (the claim file's name, after "1"), and as needed "CONNECTIONSTRING"
 *      (an ODBC data source), "5" (log level 0, 1 or 2), "6" (test-claim window "FIRST//LAST"),
 *      "7" (a CUPS printer queue for the summary report), "3" ("Y": the host had a fatal error);
 *   3. slv837i_format_record once per record of the run, in the run's order (the first record is
 *      the practice record, type 1000);
 *   4. slv837i_process_end_of_file: the last claim, the trailers; the claim file appears under
 *      its name, complete (it is written under a temporary name until then);
 *   5. slv837i_process_formatted_records; then, as needed, "8" (the reports offered), "9" with
 *      "1" (the summary report, written beside the claim file; this deletes the log) and
 *      "HOW_MANY_CLAIMS";
 *   6. slv837i_destroy.
 * After each call, read its messages with slv837i_get_a_message(format, 1), (format, 2), ...
 * until "END": every call empties the queue of the call before.
 *
 * Statuses (int16_t): 0 done; 1 done with information or a minor problem (a message is queued);
 * 3 failed (a message 3 is queued). A record whose parser failed returns 1; the run goes on. A
 * record that cannot be used as sent (a value out of its field's form, a control character, too
 * few fields, a record out of order: see docs/input-format.md) returns 1 with a message naming
 * the record, field and value; the claims that would carry its data are held back (nothing of
 * them is written) and named by patient account at the end of the run.
 *
 * The log: SLV_NEIC_I5_Format.Log in the output folder, opened by the first record, which sets
 * level 2 (every step of the run: about twenty-five times the claim file, 1.2 GB per million
 * records) until key "5" sets another: 1 (one line per record: about 270 MB per million
 * records) or 0 (nothing more). The log holds patients' data and is created readable by its
 * owner only; a run that opens an existing log appends to it, so a host that runs often rotates
 * or removes its logs (the command line keeps one log per run and the last seven).
 *
 * Messages: " 1//text//" for a reply or capability string, " 3//text//" for an error the user
 * should see. The number comes first, with a leading blank, then "//", then the text; a text of
 * two or more characters always ends in "//".
 *
 * Strings: the strings passed in are read during the call only. Every string returned belongs to
 * the object (or, for slv837i_version, to the library): it stays valid until the next call on the
 * same object and must never be freed. */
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

/* Message index (1, 2, ...) of the last call, as " <number>//<text>//"; "END" past the last one.
 * The text stays valid until the next call on the same object. */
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
