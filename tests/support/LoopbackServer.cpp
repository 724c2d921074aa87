/*
 * Runs a small HTTP or HTTPS server inside the test process. The constructor binds, listens and
 * learns its port before it starts the thread, so a client may connect as soon as it returns. The
 * thread takes one connection at a time, completes the TLS handshake if there is one, and hands
 * the peer to the script. The destructor ends the accept loop, then joins the thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

using TlsContext = std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)>;

// Its certificate is in date and names the right host: all that is wrong with it is that nobody vouches for it.
TlsContext SelfSignedContext() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the subject, and the key that signs below is the certificate's own: that makes
  // it self-signed.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  // The context takes its own references to the certificate and the key, so the owners above may
  // free theirs on return.
  SSL_CTX_use_certificate(context.get(), certificate.get());
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  return context;
}

// Writing to a client that has gone must not end the test program.
void IgnoreBrokenPipesOnThisThread() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

LoopbackServer::LoopbackServer(Script script, Security security)
    : security_(security), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  setenv("no_proxy", "127.0.0.1", true);
  // The port is left at 0, so the system picks a free one; getsockname then writes it into the
  // same address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || listen(listener_, 16) != 0 || getsockname(listener_, generic, &size) != 0)
    throw std::runtime_error("cannot listen on loopback");
  port_ = ntohs(address.sin_port);
  // Started last, since Serve reads the members set above.
  thread_ = std::thread([this, script = std::move(script)] { Serve(script); });
}

LoopbackServer::~LoopbackServer() {
  // Wakes the thread from accept, which then fails and ends the loop. A script that is still
  // running must return before the join does.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Url() const {
  return fmt::format("{}://127.0.0.1:{}", security_ == Security::Plain ? "http" : "https", port_);
}

LoopbackServer::Script LoopbackServer::Answering(int status, std::string body) {
  return [status, body](Peer& peer) {
    peer.ReadRequest();
    peer.Respond(status, body);
  };
}

void LoopbackServer::Serve(const Script& script) const {
  IgnoreBrokenPipesOnThisThread();
  const TlsContext context = security_ == Security::Plain ? TlsContext(nullptr, SSL_CTX_free) : SelfSignedContext();
  for (Peer peer; (peer.socket_ = accept(listener_, nullptr, nullptr)) >= 0; close(peer.socket_)) {
    const int on = 1;
    setsockopt(peer.socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    peer.tls_ = context ? SSL_new(context.get()) : nullptr;
    // A client that refuses the certificate fails the handshake, so the script is not run and the
    // connection is just closed.
    if (!peer.tls_ || (SSL_set_fd(peer.tls_, peer.socket_) && SSL_accept(peer.tls_) == 1)) script(peer);
    SSL_free(peer.tls_);
  }
}

std::string LoopbackServer::Peer::Read() {
  char bytes[16384];
  const ssize_t size = tls_ ? SSL_read(tls_, bytes, sizeof bytes) : read(socket_, bytes, sizeof bytes);
  // An end of stream (0) and an error (-1) both come out as an empty string.
  return size > 0 ? std::string(bytes, size) : std::string();
}

void LoopbackServer::Peer::Write(std::string_view bytes) {
  if (tls_)
    SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size()));
  else
    send(socket_, bytes.data(), bytes.size(), 0);
}

std::string LoopbackServer::Peer::ReadRequest() {
  constexpr std::string_view kLength = "Content-Length: ", kEndOfHead = "\r\n\r\n";
  std::string request;
  for (std::string more; !(more = Read()).empty();) {
    request += more;
    const size_t head = request.find(kEndOfHead), length = request.find(kLength);
    if (head == std::string::npos) continue;
    // Counts a length found within the head, not in the body. With the head's end at 60 and a
    // length of 5, reading stops at 60 + 4 + 5 = 69 bytes.
    const size_t body = length < head ? std::stoul(request.substr(length + kLength.size())) : 0;
    if (request.size() >= head + kEndOfHead.size() + body) break;
  }
  return request;
}

void LoopbackServer::Peer::Respond(int status, const std::string& body) {
  Write(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                    body));
}

void LoopbackServer::Peer::Hang() {
  while (!Read().empty()) {
  }
}
