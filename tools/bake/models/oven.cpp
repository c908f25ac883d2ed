/*
 * Walks the source folder, picks the .shape files whose record is missing or out of date, and lets
 * a pool of threads bake them. Each bake runs an interpreter whose handlers write the results and
 * note their paths, and then stores the record that the next run checks.
 */
#include "oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "gltf_writer.h"
#include "interpreter.h"

namespace vellora::shapes {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The flush makes a full disk show in the stream's state before it is tested.
  if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

// A record lists the files that a source's last bake read and wrote; it holds while they are all older than it is.
bool IsFresh(const fs::path& record) {
  std::ifstream files(record);
  if (!files) return false;
  for (std::string file; std::getline(files, file);) {
    // A deleted input or output counts as a change, so removing a baked file is enough to get it
    // made again.
    if (!fs::exists(file) || fs::last_write_time(file) > fs::last_write_time(record)) return false;
  }
  return true;
}

void Bake(const fs::path& sources, const fs::path& source, const fs::path& baked, const fs::path& record) {
  // The tool itself heads the list, so rebuilding it makes every earlier record stale.
  std::string files = fs::read_symlink("/proc/self/exe").string() + '\n';
  const auto output = [&](const std::string& name) {
    const fs::path file = baked / name;
    fs::create_directories(file.parent_path());
    files += file.string() + '\n';
    return file;
  };
  Interpreter interpreter(
      sources, {[&](const Figure& figure) { WriteGltf(figure, output("models/" + figure.name + ".glb")); },
                [&](const std::string& name, const Image& image) { image.SavePng(output(name + ".png")); },
                [&](const std::string& name, const std::string& xml) { WriteText(output(name + ".xml"), xml); }});
  interpreter.RunFile(source);
  for (const fs::path& file : interpreter.FilesRead()) files += file.string() + '\n';
  // Written last, so that it is no older than the outputs it lists. A bake that throws does not
  // get here and leaves no new record.
  WriteText(record, files);
}

}  // namespace

std::vector<std::string> BakeChanged(const fs::path& sources, const fs::path& baked) {
  const auto recordOf = [&](const fs::path& source) {
    return baked.parent_path() / "baked/models" / source.lexically_relative(sources).replace_extension("files");
  };
  std::vector<fs::path> stale;
  for (const fs::path& file : fs::recursive_directory_iterator(sources)) {
    if (file.extension() == ".shape" && !IsFresh(recordOf(file))) stale.push_back(file);
  }

  // One slot for each source lets the threads store errors without a lock.
  std::vector<std::string> errors(stale.size());
  std::atomic<size_t> taken = 0;
  const auto work = [&] {
    for (size_t i = taken++; i < stale.size(); i = taken++) {
      try {
        Bake(sources, stale[i], baked, recordOf(stale[i]));
      } catch (const std::exception& error) {
        // An exception that left the thread's function would end the program; caught here, it
        // costs one source and the worker takes the next.
        errors[i] = error.what();
      }
    }
  };
  // The number of hardware threads may be reported as 0.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying the threads joins them, which must happen before the errors are read.
  workers.clear();
  std::erase(errors, "");
  return errors;
}

}  // namespace vellora::shapes
