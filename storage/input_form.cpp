#include "storage/input_form.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "storage/bounded_read.h"
#include "storage/figures.h"

namespace tb {

std::vector<int> InputForm::BufferSizes() const {
  std::vector<int> sizes;
  for (const auto& f : fields) sizes.push_back(f.limit);
  return sizes;
}

int InputForm::FieldIndex(int id) const {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].id == id) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> CheckBounds(const InputForm& form, const std::vector<std::string>& texts) {
  std::vector<std::string> messages;
  for (const auto& check : form.bounds) {
    const std::string& text = texts.at(check.field);
    double value = 0;
    switch (check.kind) {
      case FigureKind::Money:
        value = CheckFigure(text);
        break;
      case FigureKind::Double:
        value = CheckDouble(text);
        break;
      case FigureKind::Count:
        value = CheckCount(text);
        break;
      case FigureKind::Text:
        continue;
    }
    if (value > check.bound) messages.emplace_back(check.message);
  }
  return messages;
}

std::string StoredFileText(const InputForm& form, const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& line : form.lines) {
    const std::string& text = texts.at(line.field);
    switch (line.kind) {
      case FigureKind::Money:
        out += Format("%.2f\n", static_cast<double>(CheckFigure(text)));
        break;
      case FigureKind::Double:
        out += Format("%.2f\n", CheckDouble(text));
        break;
      case FigureKind::Count:
        out += Format("%d\n", CheckCount(text));
        break;
      case FigureKind::Text:
        out += std::string(Prefix(text, kStoredTextChars)) + "\n";
        break;
    }
  }
  return out;
}

namespace {
mode_t CurrentUmask() {
  static const mode_t mask = [] {
    mode_t m = umask(0);
    umask(m);
    return m;
  }();
  return mask;
}
}  // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* why) {
  auto fail = [&](const char* what, int err) {
    if (why) *why = std::string(what) + ": " + std::strerror(err);
    return false;
  };
  // The temporary file stands beside the target, so the rename stays on one
  // file system; its name is short so that a long target name still fits.
  std::string dir = ".";
  std::string::size_type slash = path.rfind('/');
  if (slash != std::string::npos) dir = path.substr(0, slash == 0 ? 1 : slash);
  std::string temp = dir + "/.tb-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return fail("cannot create a file in the folder", errno);
  fchmod(fd, 0666 & ~CurrentUmask());  // mkstemp makes 0600; a report is an ordinary file
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      close(fd);
      unlink(temp.c_str());
      return fail("cannot write the file", err);
    }
    done += static_cast<std::size_t>(n);
  }
  if (close(fd) != 0) {
    int err = errno;
    unlink(temp.c_str());
    return fail("cannot write the file", err);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    unlink(temp.c_str());
    return fail("cannot create the file", err);
  }
  return true;
}

bool StoreInputs(const InputForm& form, const std::vector<std::string>& texts) {
  return ReplaceFile(form.storedFile, StoredFileText(form, texts));
}

void ApplyStoredFileText(const InputForm& form, const std::string& bytes,
                         std::vector<std::string>& texts) {
  std::size_t pos = 0;
  for (const auto& line : form.lines) {
    if (pos >= bytes.size()) break;  // fewer lines: the rest keep their texts
    std::size_t end = bytes.find('\n', pos);
    std::string text = bytes.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end == std::string::npos ? bytes.size() : end + 1;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    texts.at(line.field) = std::move(text);
  }
}

std::size_t StoredFileBound(const InputForm& form) {
  // Each line at its box's limit (the limit counts the terminating zero) and
  // a carriage return and line end after it.
  std::size_t bound = 0;
  for (const auto& line : form.lines)
    bound += static_cast<std::size_t>(form.fields.at(line.field).limit) + 1;
  return bound;
}

bool LoadStoredInputs(const InputForm& form, std::vector<std::string>& texts) {
  std::string bytes;
  if (!ReadRegularFile(form.storedFile, StoredFileBound(form), bytes)) return false;
  ApplyStoredFileText(form, bytes, texts);
  return true;
}

}  // namespace tb
