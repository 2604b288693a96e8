#pragma once

namespace qb {

class AccountProvider;
class AdProvider;
class AnalyticsProvider;
class HttpClient;
class NotificationProvider;
class ReviewProvider;
class StoreProvider;

// The outside services that the platform hands to the game. All of them outlive it, and all answer
// on the main thread, never from inside the call that asked.
struct Providers {
  AdProvider& ads;
  AnalyticsProvider& analytics;
  AccountProvider& account;
  StoreProvider& store;
  NotificationProvider& notifications;
  ReviewProvider& review;
  HttpClient& http;
};

}  // namespace qb
