/*
 * Reads and edits text files made of "<section>" header lines, each followed by its "key=value"
 * lines up to the next line that starts with "<". Every call reads the whole file anew and splits
 * it with SplitLines. WriteValue edits the lines in memory and writes them all back through
 * ReplaceFile.
 */
#include "core/sectioned_file.h"

namespace kbx {

namespace {

// A line without "=" counts whole as its key, so a bare "Foo" line matches key "Foo" and ReadValue
// gives an empty value for it.
std::string_view KeyOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(0, eq);
}

bool StartsSection(std::string_view line) { return !line.empty() && line[0] == '<'; }

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::string contents;
  if (!ReadWholeFile(path, contents)) return {};
  return SplitLines(contents);
}

// Index of the first line equal to the header, or lines.size() when there is none.
size_t FindHeader(const std::vector<std::string>& lines, const std::string& header) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == header) return i;
  return lines.size();
}

}  // namespace

// A final newline adds no empty line, and one "\r" before each "\n" is dropped: "a\r\n\r\nb\r\n"
// gives "a", "" and "b".
std::vector<std::string> SplitLines(std::string_view contents) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < contents.size()) {
    size_t end = contents.find('\n', start);
    if (end == std::string_view::npos) end = contents.size();
    size_t stop = end;
    if (stop > start && contents[stop - 1] == '\r') --stop;
    lines.emplace_back(contents.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

std::string SectionHeader(std::string_view section) {
  if (!section.empty() && section[0] == '<') return std::string(section);
  return "<" + std::string(section) + ">";
}

std::string ReadValue(const std::filesystem::path& path, std::string_view section,
                      std::string_view key) {
  const std::vector<std::string> lines = ReadLines(path);
  // A missing header makes FindHeader return lines.size(), so the loop starts past the end and the
  // key reads as empty.
  for (size_t i = FindHeader(lines, SectionHeader(section)) + 1; i < lines.size(); ++i) {
    if (StartsSection(lines[i])) break;
    if (KeyOf(lines[i]) == key) {
      const size_t eq = lines[i].find('=');
      return eq == std::string::npos ? std::string() : lines[i].substr(eq + 1);
    }
  }
  return {};
}

std::vector<std::string> ReadSection(const std::filesystem::path& path, std::string_view section,
                                     size_t limit) {
  const std::vector<std::string> lines = ReadLines(path);
  std::vector<std::string> entries;
  for (size_t i = FindHeader(lines, SectionHeader(section)) + 1; i < lines.size(); ++i) {
    // Entries stop at the next header, after limit of them, and before the file's last line.
    if (StartsSection(lines[i]) || i + 1 == lines.size()) break;
    if (entries.size() >= limit) break;
    entries.push_back(lines[i]);
  }
  return entries;
}

bool WriteValue(const std::filesystem::path& path, std::string_view section, std::string_view key,
                std::string_view value, std::string* error, WriteFaults* faults) {
  std::string contents;
  // A file that does not exist is read as empty and written fresh; only a file that exists but
  // cannot be read fails.
  if (!ReadWholeFile(path, contents) && std::filesystem::exists(path)) {
    if (error != nullptr) *error = "Cannot read " + path.string();
    return false;
  }
  std::vector<std::string> lines = SplitLines(contents);
  // Blank lines at the very beginning of the file are never written back.
  size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));

  const std::string header = SectionHeader(section);
  const std::string newLine = std::string(key) + "=" + std::string(value);
  const size_t head = FindHeader(lines, header);
  size_t end = head + 1;  // one past the section's last line
  while (end < lines.size() && !StartsSection(lines[end])) ++end;

  std::vector<std::string> out;
  // With no such section, its header and the line go at the end of the file.
  if (head == lines.size()) {
    out = lines;
    out.push_back(header);
    out.push_back(newLine);
  } else {
    size_t found = end;
    for (size_t i = head + 1; i < end; ++i)
      if (KeyOf(lines[i]) == key) {
        found = i;
        break;
      }
    // The first line of the key is replaced where it stands; any later line with the same key
    // stays as it is.
    if (found != end) {
      out = lines;
      out[found] = newLine;
    } else {
      // A new key goes last in its section, ahead of the next header, and the section's blank
      // lines are dropped on the way.
      out.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head + 1));
      for (size_t i = head + 1; i < end; ++i)
        if (!lines[i].empty()) out.push_back(lines[i]);
      out.push_back(newLine);
      out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end());
    }
  }

  std::string text;
  for (const std::string& line : out) text += line + "\r\n";
  return ReplaceFile(path, text, error, faults);
}

}  // namespace kbx
