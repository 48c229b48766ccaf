#include "files/sectioned_file.h"

#include <memory>
#include <unordered_map>

namespace kbx {

namespace {

std::string_view KeyOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? line : line.substr(0, eq);
}

bool StartsSection(std::string_view line) { return !line.empty() && line[0] == '<'; }

}  // namespace

// A file's lines with the place of every section header (the first one of each name).
struct ParsedFile {
  std::vector<std::string> lines;
  std::unordered_map<std::string, size_t> headers;

  // Index of the first line equal to the header, or lines.size() when there is none.
  size_t FindHeader(const std::string& header) const {
    const auto found = headers.find(header);
    return found == headers.end() ? lines.size() : found->second;
  }
};

namespace {

std::shared_ptr<const ParsedFile> Parse(std::string_view contents) {
  auto parsed = std::make_shared<ParsedFile>();
  parsed->lines = SplitLines(contents);
  for (size_t i = 0; i < parsed->lines.size(); ++i)
    if (StartsSection(parsed->lines[i])) parsed->headers.emplace(parsed->lines[i], i);
  return parsed;
}

std::shared_ptr<const ParsedFile> ReadParsed(const std::filesystem::path& path) {
  std::string contents;
  if (!ReadWholeFile(path, contents, kSectionedFileLimit)) return Parse({});
  return Parse(contents);
}

}  // namespace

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

SectionedFile::SectionedFile(const std::filesystem::path& path) : file_(ReadParsed(path)) {}

SectionedFile SectionedFile::FromContents(std::string_view contents) {
  SectionedFile file;
  file.file_ = Parse(contents);
  return file;
}

std::vector<std::pair<std::string, std::string>> SectionedFile::Keys(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> keys;
  const std::vector<std::string>& lines = file_->lines;
  for (size_t i = file_->FindHeader(SectionHeader(section)) + 1; i < lines.size(); ++i) {
    if (StartsSection(lines[i])) break;
    const size_t eq = lines[i].find('=');
    keys.emplace_back(KeyOf(lines[i]),
                      eq == std::string::npos ? std::string() : lines[i].substr(eq + 1));
  }
  return keys;
}

std::string SectionedFile::Value(std::string_view section, std::string_view key) const {
  const std::vector<std::string>& lines = file_->lines;
  for (size_t i = file_->FindHeader(SectionHeader(section)) + 1; i < lines.size(); ++i) {
    if (StartsSection(lines[i])) break;
    if (KeyOf(lines[i]) == key) {
      const size_t eq = lines[i].find('=');
      return eq == std::string::npos ? std::string() : lines[i].substr(eq + 1);
    }
  }
  return {};
}

std::span<const std::string> SectionedFile::Section(std::string_view section, size_t limit) const {
  const std::vector<std::string>& lines = file_->lines;
  const size_t first = file_->FindHeader(SectionHeader(section)) + 1;
  size_t end = first;
  while (end < lines.size() && !StartsSection(lines[end]) && end + 1 != lines.size() &&
         end - first < limit)
    ++end;
  if (first >= end) return {};
  return {lines.data() + first, end - first};
}

std::string ReadValue(const std::filesystem::path& path, std::string_view section,
                      std::string_view key) {
  return SectionedFile(path).Value(section, key);
}

namespace {

// One key written into the lines of a file, as WriteValue rewrites it.
std::vector<std::string> WithValue(std::vector<std::string> lines, std::string_view section,
                                   std::string_view key, std::string_view value) {
  // Blank lines at the very beginning of the file are never written back.
  size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));

  const std::string header = SectionHeader(section);
  const std::string newLine = std::string(key) + "=" + std::string(value);
  size_t head = lines.size();
  for (size_t i = 0; i < lines.size() && head == lines.size(); ++i)
    if (lines[i] == header) head = i;
  size_t end = head + 1;  // one past the section's last line
  while (end < lines.size() && !StartsSection(lines[end])) ++end;

  if (head == lines.size()) {
    lines.push_back(header);
    lines.push_back(newLine);
    return lines;
  }
  for (size_t i = head + 1; i < end; ++i)
    if (KeyOf(lines[i]) == key) {
      lines[i] = newLine;
      return lines;
    }
  std::vector<std::string> out(lines.begin(),
                               lines.begin() + static_cast<std::ptrdiff_t>(head + 1));
  for (size_t i = head + 1; i < end; ++i)
    if (!lines[i].empty()) out.push_back(lines[i]);
  out.push_back(newLine);
  out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end());
  return out;
}

}  // namespace

bool WriteValue(const std::filesystem::path& path, std::string_view section, std::string_view key,
                std::string_view value, std::string* error, WriteFaults* faults) {
  return WriteValues(path, section, {{std::string(key), std::string(value)}}, error, faults);
}

bool WriteValues(const std::filesystem::path& path, std::string_view section,
                 const std::vector<std::pair<std::string, std::string>>& values, std::string* error,
                 WriteFaults* faults) {
  std::string contents;
  std::string cause;
  // A missing file is made anew. Any other file that cannot be read (a link loop, a folder, a
  // file past its limit) is kept as it is: writing it would lose what it holds.
  std::error_code ec;
  if (!ReadWholeFile(path, contents, kSectionedFileLimit, &cause) &&
      std::filesystem::status(path, ec).type() != std::filesystem::file_type::not_found) {
    if (error != nullptr) *error = "Cannot read " + path.string() + ": " + cause;
    return false;
  }
  std::vector<std::string> lines = SplitLines(contents);
  for (const auto& [key, value] : values) lines = WithValue(std::move(lines), section, key, value);

  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // A file that is in place but whose folder could not be flushed is written all the same.
  std::string why;
  if (Written(ReplaceFile(path, text, &why, faults))) return true;
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace kbx
