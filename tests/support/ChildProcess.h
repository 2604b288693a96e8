/*
 * Starts a program and exchanges lines of text with it over two pipes. The constructor spawns it,
 * WriteLine and ReadLine talk to it, and Wait or the destructor collects it. The process id
 * doubles as state: zero means that nothing is left to kill or wait for.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace qb {

// A program with pipes to its input and from its output, its errors included. It is killed when
// this goes.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> arguments) {
    int in[2];
    int out[2];
    // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
    // input open and never see it end. The copies made by dup2 below lack the flag and stay open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int error = posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. If the parent kept this writing end of the output,
    // ReadLine would never reach the end.
    close(in[0]);
    close(out[1]);
    _input = in[1];
    _output = out[0];
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    if (_pid != 0) {
      Signal(SIGKILL);
      Wait();
    }
    CloseInput();
    close(_output);
  }

  void WriteLine(const std::string& line) const { dprintf(_input, "%s\n", line.c_str()); }
  void CloseInput() {
    if (_input >= 0) close(_input);
    _input = -1;
  }
  // Empty at the end of the output.
  std::string ReadLine() const {
    std::string line;
    // One byte at a time, so nothing beyond the line break is taken from the next call. An empty
    // line gives the same result as the end.
    for (char next = 0; read(_output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
  }

  pid_t Id() const { return _pid; }
  // Only for use before Wait: with a process id of 0, kill addresses the caller's whole process
  // group.
  void Signal(int number) const { kill(_pid, number); }
  // The exit code; -1 when a signal ended it.
  int Wait() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t _pid = 0;
  int _input = -1;
  int _output = -1;
};

}  // namespace qb
